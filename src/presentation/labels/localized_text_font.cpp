/*
 * Keeps a label's direction and mirroring in step with the language, as two independent options
 * ask.
 */
#include "presentation/labels/localized_text_font.h"

#include "engine/text/text_graphic.h"

namespace tessaly::presentation {

void LocalizedTextFont::Describe(base::Fields& fields) {
  LocalizedTextComponent::Describe(fields);
  fields.Optional("needArabicRtlSet", NeedArabicRtlSet);
  fields.Optional("needArabicScaleInverse", NeedArabicScaleInverse);
}

base::Ref<engine::TextGraphic> LocalizedTextFont::FindTextField() const {
  return FindLabel(GetNode());
}

void LocalizedTextFont::OnLanguageChange() {
  // Other languages pass false here, so a label that leaves Arabic runs from left to right again.
  if (NeedArabicRtlSet && _textField) _textField->SetRightToLeft(IsArabic());
  if (NeedArabicScaleInverse) MirrorForLanguage();
}

}  // namespace tessaly::presentation
