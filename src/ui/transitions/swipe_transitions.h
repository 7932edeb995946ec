#pragma once

#include "ui/transitions/window_transition.h"

namespace tessaly::ui {

/// `Down` moves a window upwards and `DownUp` downwards; callers rely on it.
enum class ZSwipeAnimationType { FromLeftToRight, FromRightToLeft, Down, DownUp };

/// Moves a whole window by the size of the old one, on game time.
class WindowSwipeTransition : public IWindowTransition {
 public:
  WindowSwipeTransition(ZSwipeAnimationType animationType, float duration)
      : _animationType(animationType), _duration(duration) {}

 protected:
  ZSwipeAnimationType _animationType;
  float _duration;
};

/// Moves the new window in.
class WindowSwipeTransitionForward final : public WindowSwipeTransition {
 public:
  using WindowSwipeTransition::WindowSwipeTransition;
  void Transition(engine::Node& oldWindow, engine::Node& newWindow, base::Action onComplete) override;
};

/// Moves the old window out.
class WindowSwipeTransitionBack final : public WindowSwipeTransition {
 public:
  using WindowSwipeTransition::WindowSwipeTransition;
  void Transition(engine::Node& oldWindow, engine::Node& newWindow, base::Action onComplete) override;
};

}  // namespace tessaly::ui
