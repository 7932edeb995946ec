#pragma once

#include <memory>

#include "base/guard.h"

namespace tessaly::engine {
class Node;
}

namespace tessaly::ui {

/// Animates one push or pop. Both windows are on screen when it starts, and the stack hides the old one in
/// `onComplete`. The object may be dropped as soon as `Transition` returns.
class IWindowTransition {
 public:
  virtual ~IWindowTransition() = default;

  /// Calls `onComplete` exactly once.
  virtual void Transition(engine::Node& oldWindow, engine::Node& newWindow, base::Action onComplete) = 0;
};

/// Empty means no transition: the windows play their own hide and show animations, one after the other.
using TransitionPtr = std::shared_ptr<IWindowTransition>;

/// Swaps two windows at once, without their own animations.
class EmptyTransition final : public IWindowTransition {
 public:
  void Transition(engine::Node& /*oldWindow*/, engine::Node& /*newWindow*/, base::Action onComplete) override {
    base::Invoke(onComplete);
  }
};

}  // namespace tessaly::ui
