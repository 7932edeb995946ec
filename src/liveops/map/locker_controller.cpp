/*
 * Moves a lock between locked and unlocked: Setup and SetState both lead to Finish, either at once
 * through Place or at the end of a tween sequence. While the sequence runs, _state is Animation
 * and the two stored callbacks belong to that run; Finish clears them, so neither is called for a
 * later one. An instant change calls done before SetState returns and reports no steps.
 */
#include "liveops/map/locker_controller.h"

#include <utility>

#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"

namespace tessaly::liveops {

using engine::Tweens::Fade;
using engine::Tweens::MoveX;
using engine::Tweens::MoveY;

void LockerController::Describe(base::Fields& fields) {
  fields.Optional("lockerText", _lockerText);
  fields.Required("lockerCG", _lockerCG);
  fields.Required("lockerArc", _lockerArc);
  fields.Optional("lockerArcStartPosY", _lockerArcStartPosY);
  fields.Optional("lockerArcFinishPosY", _lockerArcFinishPosY);
  fields.Optional("lockerArcDurationY", _lockerArcDurationY);
  fields.Optional("lockerArcStartPosX", _lockerArcStartPosX);
  fields.Optional("lockerArcFinishPosX", _lockerArcFinishPosX);
  fields.Optional("lockerArcDurationX", _lockerArcDurationX);
  fields.Optional("lockerDurationAlpha", _lockerDurationAlpha);
  fields.Optional("easeMove", _easeMove);
  fields.Optional("easeAlpha", _easeAlpha);
}

// _state starts as None, which matches neither target, so the first Setup places the lock. A later
// one that asks for the same state changes the text alone.
void LockerController::Setup(bool unlocked, const std::string& text) {
  if (_lockerText) _lockerText->SetText(text);
  SetState(unlocked, false, nullptr, nullptr);
}

void LockerController::SetState(bool unlocked, bool animated, StepObserver step, base::Action done) {
  if (IsOnAnimation()) return;
  const LockerState target = unlocked ? LockerState::Unlocked : LockerState::Locked;
  if (_state == target) {
    if (done) done();
    return;
  }
  _onAnimationStep = std::move(step);
  _onAnimationDone = std::move(done);
  if (!animated) {
    Place(unlocked);
    Finish(target);
    return;
  }
  _state = LockerState::Animation;
  engine::Node& arc = *_lockerArc;
  engine::CanvasGroup& group = *_lockerCG;
  const auto stepOf = [this](LockerAnimationState state) { return [this, state] { Step(state); }; };
  // The appended parts run one after another. With the positions of the header's sample, unlocking
  // takes the shackle from y 20 to y 34, then sideways, and then fades the group to 0.
  engine::Sequence sequence(this);
  if (unlocked) {
    // The shackle lifts out of the body, swings aside, and the open lock fades.
    sequence.Call(stepOf(LockerAnimationState::Start))
        .Append(MoveY(arc, _lockerArcFinishPosY, _lockerArcDurationY).Eased(_easeMove))
        .Call(stepOf(LockerAnimationState::ArcY))
        .Append(MoveX(arc, _lockerArcFinishPosX, _lockerArcDurationX).Eased(_easeMove))
        .Call(stepOf(LockerAnimationState::ArcX))
        .Append(Fade(group, 0, _lockerDurationAlpha).Eased(_easeAlpha))
        .Call(stepOf(LockerAnimationState::Alpha));
  } else {
    // The fade comes first here, so that the lock is visible before its shackle moves; the steps
    // arrive as Start, Alpha, ArcX, ArcY.
    sequence.Call(stepOf(LockerAnimationState::Start))
        .Append(Fade(group, 1, _lockerDurationAlpha).Eased(_easeAlpha))
        .Call(stepOf(LockerAnimationState::Alpha))
        .Append(MoveX(arc, _lockerArcStartPosX, _lockerArcDurationX).Eased(_easeMove))
        .Call(stepOf(LockerAnimationState::ArcX))
        .Append(MoveY(arc, _lockerArcStartPosY, _lockerArcDurationY).Eased(_easeMove))
        .Call(stepOf(LockerAnimationState::ArcY));
  }
  _sequence = sequence.Unscaled().OnComplete(this, [this, target] { Finish(target); });
}

void LockerController::Place(bool unlocked) {
  _lockerCG->SetAlpha(unlocked ? 0.0f : 1.0f);
  _lockerArc->SetAnchoredPosition(unlocked ? engine::Vec2{_lockerArcFinishPosX, _lockerArcFinishPosY}
                                           : engine::Vec2{_lockerArcStartPosX, _lockerArcStartPosY});
}

void LockerController::Step(LockerAnimationState state) {
  if (_onAnimationStep) _onAnimationStep(state);
}

// The state and both callbacks are reset before done is called, so done may itself ask for a new
// state without being refused or having its own callbacks wiped.
void LockerController::Finish(LockerState state) {
  _state = state;
  _sequence = {};
  _onAnimationStep = nullptr;
  const base::Action done = std::exchange(_onAnimationDone, nullptr);
  if (done) done();
}

void LockerController::CloseLogic() {
  _sequence.Kill();
}

}  // namespace tessaly::liveops
