/*
 * Tracks whether the node is flipped and compares that with the language; a flip due while the
 * node is inactive waits until it is enabled.
 */
#include "presentation/arabic/transform_arabic_fixer.h"

#include "engine/scene/node.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::presentation {

void TransformArabicFixer::UpdateTransform() {
  OnUpdateTransform();
  _isDirty = false;
}

void TransformArabicFixer::OnCreate() {
  if (const auto controller = LocalizationControllerBase::Instance()) {
    controller->OnLanguageChange.Subscribe(this, &TransformArabicFixer::FollowLanguage);
  }
  FollowLanguage();
}

void TransformArabicFixer::OnEnable() {
  if (_isDirty) UpdateTransform();
}

void TransformArabicFixer::OnUpdateTransform() {
  _alreadyReverted = !_alreadyReverted;
  // This multiplies the present scale, so a second flip undoes the first: 2 becomes -2, then 2
  // again.
  GetNode().SetScale(GetNode().Scale() * engine::Vec2{-1, 1});
}

void TransformArabicFixer::FollowLanguage() {
  // Switching to Arabic and back while inactive clears the mark again, and no flip takes place.
  _isDirty = IsApplicationArabic() != _alreadyReverted;
  if (_isDirty && GetNode().IsActiveInHierarchy()) UpdateTransform();
}

}  // namespace tessaly::presentation
