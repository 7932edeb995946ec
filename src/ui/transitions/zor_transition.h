#pragma once

#include "ui/transitions/window_transition.h"

namespace tessaly::ui {

/// Whether a window is pushed or popped.
enum class ZorTransitionType { Forward, Back };
/// The way the moving window travels.
enum class ZorTransitionDirection { FromLeftToRight, FromRightToLeft, UpToDown, DownToUp };

/// Whether it is `Forward`. Throws `base::ArgumentOutOfRangeError` for a value that is neither.
bool IsForward(ZorTransitionType type);

/// Slides the new window in over the old one, or the old one out, on real time.
class ZorTransition : public IWindowTransition {
 public:
  static constexpr float AnimationDuration = 0.3f;

  ZorTransition(ZorTransitionType type, ZorTransitionDirection direction) : _type(type), _direction(direction) {}

  void Transition(engine::Node& oldWindow, engine::Node& newWindow, base::Action onComplete) override;

 protected:
  ZorTransitionType _type;
  ZorTransitionDirection _direction;
};

/// Also darkens the window underneath while the other slides over it.
class ZorTransitionWithFading final : public ZorTransition {
 public:
  using ZorTransition::ZorTransition;

  void Transition(engine::Node& oldWindow, engine::Node& newWindow, base::Action onComplete) override;
};

}  // namespace tessaly::ui
