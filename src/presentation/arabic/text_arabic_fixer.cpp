/*
 * Remembers the label's scale and alignment at the start and switches both with the language,
 * leaving pivot and position as they are.
 */
#include "presentation/arabic/text_arabic_fixer.h"

#include "engine/text/text_graphic.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::presentation {

void TextArabicFixer::Describe(base::Fields& fields) {
  fields.Optional("needArabicScaleInverse", NeedArabicScaleInverse);
  fields.Optional("automaticFirstUpdate", AutomaticFirstUpdate);
}

void TextArabicFixer::Start() {
  const base::Ref<engine::TextGraphic> label = FindLabel(GetNode());
  // Without a label there is no subscription either, so the component stays idle.
  if (!label) return;
  _layout.Remember(GetNode(), label);
  // The layout has to be remembered by now, since mirroring starts from the stored values.
  if (AutomaticFirstUpdate) FollowLanguage();
  if (const auto controller = LocalizationControllerBase::Instance()) {
    controller->OnLanguageChange.Subscribe(this, &TextArabicFixer::FollowLanguage);
  }
}

void TextArabicFixer::FollowLanguage() {
  if (NeedArabicScaleInverse) _layout.SetMirrored(IsApplicationArabic(), MirroredLayout::Extent::ScaleOnly);
}

}  // namespace tessaly::presentation
