/*
 * Swipes a whole window in or out, with Travel giving the direction and distance for both. Forward
 * starts the new window one travel before its resting place and moves it to (0, 0). Back puts the
 * old window in front and moves it one travel away.
 */
#include "ui/transitions/swipe_transitions.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::ui {
namespace {

engine::Vec2 Travel(ZSwipeAnimationType type, engine::Vec2 size) {
  switch (type) {
    case ZSwipeAnimationType::FromLeftToRight:
      return {size.x, 0};
    case ZSwipeAnimationType::FromRightToLeft:
      return {-size.x, 0};
    case ZSwipeAnimationType::Down:
      return {0, size.y};
    case ZSwipeAnimationType::DownUp:
      return {0, -size.y};
  }
  return {};
}

}  // namespace

void WindowSwipeTransitionForward::Transition(engine::Node& oldWindow, engine::Node& newWindow,
                                              base::Action onComplete) {
  // For FromLeftToRight and an old window 400 wide, the new one starts at x = -400.
  newWindow.SetAnchoredPosition(-Travel(_animationType, oldWindow.Size()));
  engine::Tweens::Move(newWindow, {}, _duration).Eased(engine::Ease::OutQuart).OnComplete(std::move(onComplete));
}

void WindowSwipeTransitionBack::Transition(engine::Node& oldWindow, engine::Node& /*newWindow*/,
                                           base::Action onComplete) {
  oldWindow.SetAsLastSibling();
  engine::Tweens::Move(oldWindow, Travel(_animationType, oldWindow.Size()), _duration)
      .Eased(engine::Ease::OutQuart)
      .OnComplete([&oldWindow, onComplete] {
        base::Invoke(onComplete);
        // The reset waits until the callback has run, so that the callback can hide the window
        // before it returns to its resting place.
        oldWindow.SetAnchoredPosition({});
      });
}

}  // namespace tessaly::ui
