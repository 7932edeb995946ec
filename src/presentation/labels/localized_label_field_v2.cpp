/*
 * Shows a key's text on a label that is itself switched to right-to-left for Arabic. Changes of
 * key, language or text components all run `ApplyText`, which does nothing until both the label
 * and a controller are there. The base class looks after the fonts.
 */
#include "presentation/labels/localized_label_field_v2.h"

#include "engine/text/text_graphic.h"
#include "presentation/arabic/arabic_fixer.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::presentation {

void LocalizedLabelFieldV2::Describe(base::Fields& fields) {
  LocalizedTextComponent::Describe(fields);
  fields.Key("key", _key, kTextKeys);
  fields.Optional("needArabicFix", NeedArabicFix);
  fields.Optional("needScaleInverse", NeedScaleInverse);
  fields.Optional("needPreserveTags", NeedPreserveTags);
}

void LocalizedLabelFieldV2::SetKey(std::string key) {
  _key = std::move(key);
  ApplyText();
}

void LocalizedLabelFieldV2::ApplyText() {
  if (!_textField || !_localizationController) return;
  if (const auto outside = _localizationController->OutsideTextOf(_key)) {
    ShowOutsideText(*_textField, *outside, _localizationController.get());
    if (NeedScaleInverse) MirrorForLanguage();
    InvokeChanged();
    return;
  }
  ReleaseOutsideText(*_textField);
  std::string text = _localizationController->GetValueByKey(_key, true);
  if (IsArabic() && NeedArabicFix) {
    // `needReverse` is off because the label's own direction already orders the text; reversing
    // here as well would turn it round twice.
    text = ArabicFixer::Fix(text, /*showTashkeel=*/false, /*useHinduNumbers=*/false, /*needReverse=*/false,
                            NeedPreserveTags);
  }
  _textField->SetText(std::move(text));
  // Set for other languages too, so that a label that has shown Arabic goes back to left-to-right.
  _textField->SetRightToLeft(IsArabic());
  if (NeedScaleInverse) MirrorForLanguage();
  InvokeChanged();
}

}  // namespace tessaly::presentation
