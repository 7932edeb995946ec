#pragma once

#include <functional>
#include <string>

#include "base/guard.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class CanvasGroup;
class Label;
}  // namespace tessaly::engine

namespace tessaly::liveops {

enum class LockerState { None = 0, Locked = 1, Unlocked = 2, Animation = 3 };
TESSALY_ENUM_NAMES(LockerState, None, Locked, Unlocked, Animation)

/// The steps of a lock's animation, in the order of an unlock.
enum class LockerAnimationState { None = 0, Start = 1, ArcY = 2, ArcX = 3, Alpha = 4 };
TESSALY_ENUM_NAMES(LockerAnimationState, None, Start, ArcY, ArcX, Alpha)

/// The lock of a locked bridge, with the stage it opens. Unlocking lifts the shackle, swings it aside and fades the
/// lock away; locking plays the same backwards. While either runs, the lock refuses every new state.
///
///     - LockerController: {lockerText: text, lockerCG: ., lockerArc: arc, lockerArcStartPosY: 20,
///                          lockerArcFinishPosY: 34, lockerArcDurationY: 0.2, ...}
class LockerController final : public engine::Component {
 public:
  using StepObserver = std::function<void(LockerAnimationState)>;

  void Describe(base::Fields& fields) override;
  void OnDestroy() override { CloseLogic(); }

  void Setup(bool unlocked, const std::string& text);
  /// Ignored, callbacks and all, while an animation runs. A lock already in the asked state only calls `done`.
  void SetState(bool unlocked, bool animated, StepObserver step, base::Action done);
  bool IsOnAnimation() const { return _state == LockerState::Animation; }
  LockerState State() const { return _state; }
  /// Stops the animation where it is.
  void CloseLogic();

 private:
  void Place(bool unlocked);
  void Step(LockerAnimationState state);
  void Finish(LockerState state);

  base::Ref<engine::Label> _lockerText;
  base::Ref<engine::CanvasGroup> _lockerCG;
  base::Ref<engine::Node> _lockerArc;
  float _lockerArcStartPosY = 0;
  float _lockerArcFinishPosY = 0;
  float _lockerArcDurationY = 0;
  float _lockerArcStartPosX = 0;
  float _lockerArcFinishPosX = 0;
  float _lockerArcDurationX = 0;
  float _lockerDurationAlpha = 0;
  engine::Ease _easeMove = engine::Ease::InOutQuad;
  engine::Ease _easeAlpha = engine::Ease::InOutQuad;
  base::Action _onAnimationDone;
  StepObserver _onAnimationStep;
  LockerState _state = LockerState::None;
  engine::Tween _sequence;
};

}  // namespace tessaly::liveops
