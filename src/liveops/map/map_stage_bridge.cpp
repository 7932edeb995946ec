/*
 * Keeps a bridge's unlocked flag and passes each change on to its lock and its clouds. Setup must
 * come with both controllers present and ends in SetState, which is also the way to change the
 * state later. During an animated unlock the lock calls back into OnLockerStep and OnLockerDone,
 * and Report translates these for the one stored observer.
 */
#include "liveops/map/map_stage_bridge.h"

#include "base/guard.h"
#include "engine/scene/node.h"
#include "liveops/map/clouds_controller.h"
#include "liveops/map/locker_controller.h"

namespace tessaly::liveops {

void MapStageBridge::Describe(base::Fields& fields) {
  MapElementWithBackground::Describe(fields);
  fields.Required("lockerController", _lockerController);
  fields.Required("cloudsController", _cloudsController);
}

void MapStageBridge::Setup(std::int32_t id, const std::string& lockerText, bool unlocked, bool tablet, bool landscape,
                           engine::Color transparentClouds, engine::Color solidClouds) {
  _id = id;
  _isTablet = tablet;
  _isLandscape = landscape;
  // Both controllers are set up with the flag as it was before this call, false on a new bridge;
  // the closing SetState gives them the requested state.
  _lockerController->Setup(_isUnlocked, lockerText);
  _cloudsController->Setup(_isUnlocked, tablet, landscape, transparentClouds, solidClouds);
  SetState(unlocked, false, nullptr);
}

void MapStageBridge::SetState(bool unlocked, bool animated, StateObserver observer) {
  _onAnimationStateChanged = std::move(observer);
  _isUnlocked = unlocked;
  _cloudsController->SetState(unlocked);
  if (!animated) {
    _lockerController->SetState(unlocked, false, nullptr, nullptr);
    return;
  }
  // By now the flag, the observer and the clouds have changed, so an animated lock leaves only the
  // locker as it was.
  if (!unlocked) return;
  _lockerController->SetState(true, true, base::Guard(this, &MapStageBridge::OnLockerStep),
                              base::Guard(this, &MapStageBridge::OnLockerDone));
}

void MapStageBridge::OnLockerStep(LockerAnimationState state) {
  if (state == LockerAnimationState::Start) Report(StageBridgeAnimationState::Start);
  // Other lock steps are not passed on.
  if (state == LockerAnimationState::ArcX) Report(StageBridgeAnimationState::LockerUnlock);
}

void MapStageBridge::OnLockerDone() {
  Report(StageBridgeAnimationState::LockerDone);
  Report(StageBridgeAnimationState::Done);
}

void MapStageBridge::Report(StageBridgeAnimationState state) {
  // A copy: the observer may set a new state, and with it a new observer.
  const StateObserver observer = _onAnimationStateChanged;
  if (observer) observer(state);
}

void MapStageBridge::SetPercent(float position, bool animated) {
  _cloudsController->SetPercent(position, animated);
}

void MapStageBridge::ApplyScrollRectValues(float viewHeight, float contentHeight) {
  _cloudsController->ApplyScrollRectValues(viewHeight, contentHeight, GetNode().AnchoredPosition().y);
}

void MapStageBridge::CloseLogic() {
  // OnDestroy also ends here, so either controller may be unset.
  if (_cloudsController) _cloudsController->CloseLogic();
  if (_lockerController) _lockerController->CloseLogic();
}

}  // namespace tessaly::liveops
