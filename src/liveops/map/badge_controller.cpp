/*
 * Shows or hides a badge node, at once or with a fly-up followed by a shrink. Setup chooses the
 * picture and then sets the first state through SetState without animation. One tween handle,
 * _sequence, holds the running hide, and CloseLogic kills it when the component is destroyed.
 */
#include "liveops/map/badge_controller.h"

#include <utility>

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "liveops/map/exts.h"

namespace tessaly::liveops {

void BadgeController::Describe(base::Fields& fields) {
  fields.Required("badge", _badgeGO);
  fields.Optional("animationBadgeUpDuration", _animationBadgeUpDuration);
  // Where the badge is put back after a hide; the fly-up itself begins from wherever the badge
  // stands.
  fields.Optional("animationBadgeUpPositionStart", _animationBadgeUpPositionStart);
  fields.Optional("animationBadgeUpPositionFinish", _animationBadgeUpPositionFinish);
  fields.Optional("animationBadgeUpEase", _animationBadgeUpEase);
  fields.Optional("animationBadgeScaleDuration", _animationBadgeScaleDuration);
  fields.Optional("animationBadgeScaleEase", _animationBadgeScaleEase);
}

void BadgeController::Setup(const base::Ref<engine::Sprite>& picture, bool show) {
  if (picture) {
    if (!_badgeImage) {
      _badgeImage = _badgeGO->GetComponent<engine::Image>();
      if (!_badgeImage) _badgeImage = &_badgeGO->AddComponent<engine::Image>();
      _badgeImage->SetPreserveAspect(true);
      _badgeImage->SetRaycastTarget(false);
    }
    _badgeImage->SetSprite(picture);
  }
  SetState(show && picture, false, nullptr);
}

void BadgeController::SetState(bool show, bool animated, base::Action callback) {
  // Set at once, so IsShow() is already false while the badge is still flying up.
  _isShow = show;
  if (!animated) {
    _sequence.Kill();
    _badgeGO->SetActive(show);
    return;
  }
  if (show) {
    _badgeGO->SetActive(true);
    if (callback) callback();
    return;
  }
  _sequence.Complete();
  engine::Node& badge = *_badgeGO;
  _sequence = engine::Sequence(this)
                  .Append(engine::Tweens::MoveY(badge, _animationBadgeUpPositionFinish, _animationBadgeUpDuration)
                              .Eased(_animationBadgeUpEase))
                  .Append(engine::Tweens::Scale(badge, 0, _animationBadgeScaleDuration).Eased(_animationBadgeScaleEase))
                  .Call([this, &badge] {
                    // Hidden first, then put back at its start height and full size, so the return
                    // is not seen and the next show needs no reset.
                    badge.SetActive(false);
                    Exts::SetAnchoredPositionY(badge, _animationBadgeUpPositionStart);
                    badge.SetScale(1);
                  })
                  .Unscaled()
                  .OnComplete(this, [this, callback] {
                    // The handle is cleared before the callback, which may call SetState and start
                    // a new sequence that a later clearing would drop.
                    _sequence = {};
                    if (callback) callback();
                  });
}

void BadgeController::CloseLogic() {
  _sequence.Kill();
}

}  // namespace tessaly::liveops
