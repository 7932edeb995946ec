/*
 * Shows a key's text in the current language and repairs Arabic on the way. `ApplyText` fetches
 * and shapes the text and, where line fixing is on, keeps the unbroken version. `FixLinesOrder`
 * works from that kept state, so changes of font or width can run it again without fetching the
 * text. An empty `_arabicTextWithoutBreaks` turns these later fixes into no-ops.
 */
#include "presentation/labels/localized_label_field.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "presentation/arabic/arabic_fixer.h"
#include "presentation/arabic/text_label_ext.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::presentation {

void LocalizedLabelField::Describe(base::Fields& fields) {
  LocalizedTextComponent::Describe(fields);
  fields.Key("key", _key, kTextKeys);
  fields.Key("legacyKey", _legacyKey, kTextKeys);
  fields.Optional("needUpdateFonts", NeedUpdateFonts);
  fields.Optional("needArabicFix", NeedArabicFix);
  fields.Optional("needArabicScaleInverse", NeedArabicScaleInverse);
  fields.Optional("needPreserveTags", NeedPreserveTags);
  fields.Optional("needFixLinesOrder", NeedFixLinesOrder);
  fields.Optional("needFixLinesOrderDynamically", NeedFixLinesOrderDynamically);
  fields.Optional("useHinduIfPossible", UseHinduIfPossible);
}

void LocalizedLabelField::SetKeyProperty(std::string key) {
  _key = std::move(key);
  ApplyText();
}

void LocalizedLabelField::OnCreate() {
  // The newer key wins; the older one fills in only when it is empty.
  if (_key.empty()) _key = _legacyKey;
}

void LocalizedLabelField::OnRectSizeChanged() {
  if (IsActiveAndEnabled()) FollowWidth();
}

void LocalizedLabelField::FollowWidth() {
  if (!NeedArabicFix || _arabicTextWithoutBreaks.empty()) return;
  // The width is compared with that of the last fix, not of the last event, so small steps add up:
  // after a fix at 200, 200.06 is no resize but 200.12 is.
  const bool isResized = std::abs(GetNode().Size().x - _previousTransformWidth) > kRectTransformSizeDelta;
  if (_hasDelayedLinesOrderFix || (NeedFixLinesOrderDynamically && isResized)) FixLinesOrder();
}

void LocalizedLabelField::UpdateFonts() {
  if (!NeedUpdateFonts || !ApplyFont()) return;
  // Another font breaks the lines elsewhere.
  FixLinesOrder();
  InvokeChanged();
}

void LocalizedLabelField::ApplyText() {
  if (!_textField || !_localizationController) return;
  // Both are cleared before the early return for outside texts; otherwise a later change of font
  // would write the former text's lines over the new one.
  _arabicTextWithoutBreaks.clear();
  _taggedString.reset();
  if (NeedArabicScaleInverse) MirrorForLanguage();
  // A feature's texts from its package are shaped by their own script and cut to the label, whatever its settings.
  if (const auto outside = _localizationController->OutsideTextOf(_key)) {
    ShowOutsideText(*_textField, *outside, _localizationController.get());
    InvokeChanged();
    return;
  }
  ReleaseOutsideText(*_textField);
  const std::string text = _localizationController->GetValueByKey(_key, true);
  _textField->SetText(IsArabic() && NeedArabicFix ? Shape(text) : text);
  if (IsArabic() && NeedFixLinesOrder) {
    // Read before the lines are fixed, so that each later fix starts from text without added
    // breaks.
    _arabicTextWithoutBreaks = _textField->Text();
    FixLinesOrder();
  }
  InvokeChanged();
}

std::string LocalizedLabelField::Shape(const std::string& text) {
  if (!NeedPreserveTags) {
    return ArabicFixer::Fix(text, /*showTashkeel=*/false, UseHinduIfPossible && _localizationController->UseHindu());
  }
  // Kept in the member beyond this call, because `FixLinesOrder` chooses the tagged variant by its
  // presence and works on it.
  _taggedString.emplace(text).ApplyAndSplitLtr();
  return _taggedString->ConstructLtr();
}

void LocalizedLabelField::FixLinesOrder() {
  if (_arabicTextWithoutBreaks.empty()) return;
  const float width = GetNode().Size().x;
  // Lines cannot be broken without a width: at 0 the fix is put off, and once the label is 200
  // wide `FollowWidth` makes it up, even if the label does not follow widths dynamically.
  _hasDelayedLinesOrderFix = width <= kRectTransformSizeDelta;
  if (_hasDelayedLinesOrderFix) return;
  _previousTransformWidth = width;
  if (_taggedString) {
    TextLabelExt::FixArabicLinesTagged(*_textField, &*_taggedString);
  } else {
    TextLabelExt::FixArabicLines(*_textField, true, _arabicTextWithoutBreaks);
  }
}

}  // namespace tessaly::presentation
