#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "liveops/map/map_elements.h"
#include "liveops/map/map_scroll_rules.h"

namespace tessaly::engine {
class Label;
}

namespace tessaly::liveops {

/// The steps of a bridge's unlock, as its observer hears them.
enum class StageBridgeAnimationState { Start = 0, LockerUnlock = 1, Finish = 2 };

/// The bridge between two stages: a lock with the stage it leads to, and two banks of cloud that cover the next
/// stage and open as the player scrolls up to it once the bridge is unlocked.
///
///     - MapStageBridge: {mapElementHeight: 160, locker: lock, lockerText: lock/text, cloudsLeft: left,
///                        cloudsRight: right}
class MapStageBridge final : public MapElementWithBackground {
 public:
  using StateObserver = std::function<void(StageBridgeAnimationState)>;

  void Describe(base::Fields& fields) override;
  void OnDestroy() override;

  void Setup(std::int32_t id, const std::string& lockerText, bool unlocked, bool tablet, bool landscape);
  /// Animated unlocking tells `observer` LockerUnlock when the lock has opened and Finish at the end. An animated
  /// lock does nothing.
  void SetState(bool unlocked, bool animated, StateObserver observer);
  std::int32_t ID() const { return _id; }
  bool IsUnlocked() const { return _isUnlocked; }

  /// The scroll positions at which the clouds move, for the scroll view's current heights.
  void ApplyScrollRectValues(float viewHeight, float contentHeight);
  void SetPercent(float position, bool animated);
  void CloseLogic();
  CloudsViewState ViewState() const { return _viewState; }
  float CloudsX() const;

 private:
  void MoveClouds(float leftX, float seconds);

  base::Ref<engine::Node> _locker;
  base::Ref<engine::Label> _lockerText;
  base::Ref<engine::Node> _cloudsLeft;
  base::Ref<engine::Node> _cloudsRight;
  float _lockedPos = 0;
  float _unlockedPosPhone = -72.5f;
  float _unlockedPosTablet = -100;
  float _percentScreenTop = 0.06f;
  float _percentScreenBottom = 1;
  std::int32_t _id = 0;
  bool _isUnlocked = false;
  bool _isTablet = false;
  bool _isLandscape = false;
  CloudThresholds _thresholds;
  CloudsViewState _viewState = CloudsViewState::None;
  engine::Tween _lockAnimation;
  engine::Tween _cloudsMove;
};

}  // namespace tessaly::liveops
