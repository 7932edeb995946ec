/*
 * Slides a window's content between its resting place, anchored position zero, and an offset, with
 * the same pacing both ways.
 */
#include "ui/transitions/window_motion.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "ui/design/design_constants.h"

namespace tessaly::ui {

engine::Tween WindowMotion::Paced(const engine::Tween& tween) {
  return tween.Eased(DesignConstants::Default).Unscaled();
}

void WindowMotion::SlideIn(engine::Node& content, engine::Vec2 start, float duration, base::Action onComplete) {
  content.SetAnchoredPosition(start);
  Paced(engine::Tweens::Move(content, {}, duration)).OnComplete(std::move(onComplete));
}

void WindowMotion::SlideOut(engine::Node& content, engine::Vec2 end, float duration, base::Action onComplete) {
  Paced(engine::Tweens::Move(content, end, duration)).OnComplete([&content, onComplete] {
    // The callback comes first: resetting the position before it would flash the content back on
    // screen before the window is hidden.
    base::Invoke(onComplete);
    content.SetAnchoredPosition({});
  });
}

}  // namespace tessaly::ui
