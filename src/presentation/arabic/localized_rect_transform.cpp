/*
 * Remembers the rectangle as authored, then mirrors or restores it on creation and at each change
 * of language.
 */
#include "presentation/arabic/localized_rect_transform.h"

#include "presentation/localization/localization_controller.h"

namespace tessaly::presentation {

void LocalizedRectTransform::Describe(base::Fields& fields) {
  fields.Optional("needArabicScaleInverse", NeedArabicScaleInverse);
  fields.Optional("needInversePosition", NeedInversePosition);
}

void LocalizedRectTransform::OnCreate() {
  // This must come before the first follow, because a layout without a node ignores the call. With
  // no text given, no alignment turns.
  _layout.Remember(GetNode(), nullptr);
  FollowLanguage();
  if (const auto controller = LocalizationControllerBase::Instance()) {
    controller->OnLanguageChange.Subscribe(this, &LocalizedRectTransform::FollowLanguage);
  }
}

void LocalizedRectTransform::FollowLanguage() {
  if (!NeedArabicScaleInverse) return;
  _layout.SetMirrored(IsApplicationArabic(), MirroredLayout::RectExtent(NeedInversePosition));
}

}  // namespace tessaly::presentation
