/*
 * Shows a key's text on a plain text component, at the start and again after a language change.
 * Unlike the components built on `LocalizedTextComponent`, it follows no change of fonts and
 * raises no event of its own. It asks for the controller on each call instead of holding it.
 */
#include "presentation/labels/localized_text_field.h"

#include "engine/scene/node.h"
#include "engine/text/plain_text.h"
#include "presentation/arabic/arabic_fixer.h"
#include "presentation/labels/localized_text_component.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::presentation {

void LocalizedTextField::Describe(base::Fields& fields) {
  fields.Key("key", Key, kTextKeys);
  fields.Optional("needArabicScaleInverse", NeedArabicScaleInverse);
  fields.Optional("needArabicFix", NeedArabicFix);
}

void LocalizedTextField::Start() {
  _text = GetNode().GetComponent<engine::PlainText>();
  // Taken while the layout is still unmirrored, for `ApplyText` may flip it.
  _layout.Remember(GetNode(), _text);
  if (const auto controller = LocalizationControllerBase::Instance()) {
    controller->OnLanguageChange.Subscribe(this, &LocalizedTextField::ApplyText);
  }
  ApplyText();
}

void LocalizedTextField::ApplyText() {
  const auto controller = LocalizationControllerBase::Instance();
  if (!_text || !controller) return;
  const bool isArabic = controller->IsArabic();
  // Done before the branch below, so outside texts are mirrored as well, and called for other
  // languages too, to undo an earlier flip.
  if (NeedArabicScaleInverse) _layout.SetMirrored(isArabic, MirroredLayout::Extent::ScaleOnly);
  if (const auto outside = controller->OutsideTextOf(Key)) {
    ShowOutsideText(*_text, *outside, controller.get());
    return;
  }
  ReleaseOutsideText(*_text);
  const std::string text = controller->GetValueByKey(Key, true);
  _text->SetText(isArabic && NeedArabicFix ? ArabicFixer::Fix(text) : text);
}

}  // namespace tessaly::presentation
