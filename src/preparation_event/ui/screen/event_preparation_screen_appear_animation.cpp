/*
 * Hides the screen behind an opaque cover, runs the show logic, then fades the cover out and
 * reports the end.
 */
#include "preparation_event/ui/screen/event_preparation_screen_appear_animation.h"

#include "base/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::preparation_event {

void EventPreparationScreenAppearAnimation::Describe(base::Fields& fields) {
  fields.Required("animationImage", _animationImage);
}

void EventPreparationScreenAppearAnimation::PlayShow(base::Action showLogic, base::Action onComplete) {
  // Ended first, so two fades never work on the same cover.
  _animation.Kill();
  engine::Image& cover = *_animationImage;
  cover.GetNode().SetActive(true);
  cover.SetAlpha(1);
  base::Invoke(showLogic);
  _animation =
      engine::Tweens::Fade(cover, 0, kSeconds).Eased(engine::Ease::InOutQuad).OnComplete(*this, [this, onComplete] {
        // Cleared before the callback, so a show started from it keeps its own tween.
        _animation = {};
        _animationImage->GetNode().SetActive(false);
        base::Invoke(onComplete);
      });
}

}  // namespace tessaly::preparation_event
