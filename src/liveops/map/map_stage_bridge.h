#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/color.h"
#include "liveops/map/map_elements.h"

namespace tessaly::liveops {

class CloudsController;
class LockerController;
enum class LockerAnimationState;

/// The bridge between two stages: a lock naming the stage it leads to, and two banks of cloud that cover that stage
/// and part as the player scrolls up to it once the bridge is open.
///
///     - MapStageBridge: {mapElementHeight: 160, lockerController: lock, cloudsController: clouds}
class MapStageBridge final : public MapElementWithBackground {
 public:
  /// The steps of one unlock, as its observer hears them.
  enum class StageBridgeAnimationState { None = 0, Start = 1, LockerUnlock = 2, LockerDone = 3, Done = 4 };
  using StateObserver = std::function<void(StageBridgeAnimationState)>;

  void Describe(base::Fields& fields) override;
  void OnDestroy() override { CloseLogic(); }

  void Setup(std::int32_t id, const std::string& lockerText, bool unlocked, bool tablet, bool landscape,
             engine::Color transparentClouds, engine::Color solidClouds);
  /// An animated unlock plays the lock's animation and tells `observer` its steps; an animated lock does nothing.
  void SetState(bool unlocked, bool animated, StateObserver observer);
  void SetPercent(float position, bool animated);
  void SetPercentAnimated(float position) { SetPercent(position, true); }
  /// The clouds' scroll positions for the scroll view's current heights.
  void ApplyScrollRectValues(float viewHeight, float contentHeight);
  void CloseLogic();

  std::int32_t ID() const { return _id; }
  bool IsUnlocked() const { return _isUnlocked; }
  engine::Node& RT() { return GetNode(); }
  const base::Ref<LockerController>& Locker() const { return _lockerController; }
  const base::Ref<CloudsController>& Clouds() const { return _cloudsController; }

 private:
  void OnLockerStep(LockerAnimationState state);
  void OnLockerDone();
  void Report(StageBridgeAnimationState state);

  base::Ref<LockerController> _lockerController;
  base::Ref<CloudsController> _cloudsController;
  bool _isUnlocked = false;
  bool _isTablet = false;
  bool _isLandscape = false;
  StateObserver _onAnimationStateChanged;
  std::int32_t _id = 0;
};

}  // namespace tessaly::liveops
