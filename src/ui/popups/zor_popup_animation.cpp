/*
 * Runs the popup's show and hide as a single tween held in `_animation`, so a new motion first
 * completes the one still running. Both directions work on the same panel, assembled on demand
 * from the dimming image and the content, with the timings in `_pop`. Nothing else stores the
 * dim's full alpha: it is read from the image at the start of each motion.
 */
#include "ui/popups/zor_popup_animation.h"

#include "engine/canvas/canvas_group.h"
#include "engine/drawing/graphic.h"
#include "engine/scene/node.h"

namespace tessaly::ui {

PopSettings ZorPopupAnimation::Pop() {
  const Easing scale{.ease = ScaleEase, .overshoot = ScaleFactor};
  const PopStep hide{HideAnimationDuration, {.ease = HideEase}};
  return {.smallScale = StartScale,
          .show = {.back = {BackAnimationDuration, {.ease = FadeEase}},
                   .body = {ShowAnimationDuration, scale},
                   .scale = {ShowAnimationDuration, scale}},
          .hide = {hide, hide, hide}};
}

void ZorPopupAnimation::Describe(base::Fields& fields) {
  fields.Required("back", _back);
  fields.Required("content", _content);
}

void ZorPopupAnimation::PlayShow(base::Action showLogic, base::Action onComplete) {
  // Either animation ends in the resting pose, which is where the full alpha is read.
  _animation.Complete();
  const float backAlpha = _back->GetColor().a;
  _animation = PopIn(Panel(), backAlpha, _pop).TiedTo(this).Unscaled().OnComplete(std::move(onComplete));
  // Runs as soon as the pop-in has been created; only `onComplete` waits for its end.
  base::Invoke(showLogic);
}

void ZorPopupAnimation::PlayHide(base::Action hideLogic, base::Action onComplete) {
  _animation.Complete();
  const float backAlpha = _back->GetColor().a;
  _animation = PopOut(Panel(), _pop).TiedTo(this).Unscaled().OnComplete([this, backAlpha, hideLogic, onComplete] {
    // Puts back the alpha read before the fade, as the next `PlayShow` would otherwise take the
    // faded value for the full one.
    PosePopup(Panel(), backAlpha, 1, 1);
    base::Invoke(hideLogic);
    base::Invoke(onComplete);
  });
}

PoppingPanel ZorPopupAnimation::Panel() const {
  return {.backImage = _back, .body = _content, .scaled = &_content->GetNode()};
}

}  // namespace tessaly::ui
