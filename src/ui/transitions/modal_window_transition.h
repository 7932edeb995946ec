#pragma once

#include "ui/transitions/zor_transition.h"

namespace tessaly::ui {

/// `New` raises a modal from below; `Change` slides one sideways over another, inside the same frame.
enum class ModalOpenType { New, Change };

/// Opens or closes a modal window, which carries a `ModalWindowBehaviour`, on real time.
class ModalWindowTransition final : public IWindowTransition {
 public:
  static constexpr float AnimationDuration = 0.3f;
  static constexpr float NavigationBarColorChangedDuration = 0.15f;
  static constexpr float NavigationBarColorChangedDelay = 0.15f;
  /// A modal that another one covers shrinks to this scale, and peeks out above it by `Offset`.
  static constexpr float ScaleFactor = 0.95f;
  static constexpr float Offset = 12;

  ModalWindowTransition(ZorTransitionType type, ModalOpenType openType) : _type(type), _openType(openType) {}

  void Transition(engine::Node& oldWindow, engine::Node& newWindow, base::Action onComplete) override;

 private:
  ZorTransitionType _type;
  ModalOpenType _openType;
};

}  // namespace tessaly::ui
