#pragma once

#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "liveops/map/map_scroll_rules.h"

namespace tessaly::engine {
class Image;
}

namespace tessaly::liveops {

/// The two banks of cloud over the stage above a bridge. They stay shut while the bridge is locked; once it is open
/// they part as the player scrolls up to the bridge, and close again below it.
///
///     - CloudsController: {cloudsLeft: left, cloudsRight: right, solidClouds: [left/a, right/a],
///                          transparentClouds: [left/b, right/b], unlockedPosPhone: -120}
class CloudsController final : public engine::Component {
 public:
  using ViewState = CloudsViewState;

  void Describe(base::Fields& fields) override;
  void OnDestroy() override { CloseLogic(); }

  void Setup(bool unlocked, bool tablet, bool landscape, engine::Color transparent, engine::Color solid);
  void SetState(bool unlocked) { _isUnlocked = unlocked; }
  void SetColors(engine::Color transparent, engine::Color solid);
  /// Moves the banks for the map's vertical scroll position; nothing while the bridge is locked.
  void SetPercent(float position, bool animated);
  /// The scroll positions at which the banks start and finish parting, for the scroll view's heights and the
  /// bridge's height over the map's bottom.
  void ApplyScrollRectValues(float viewHeight, float contentHeight, float bridgeY);
  /// The left bank's place when open or shut; the right bank takes its negative.
  float GetPos(bool unlocked) const;
  /// The fractions of the viewport (top, bottom) for this device.
  std::pair<float, float> GetScreenPercents() const;
  float SelectByDevice(float phone, float tablet, float tabletLandscape) const;
  void CloseLogic();

  ViewState State() const { return _viewState; }
  float TopPercent() const { return _topPercent; }
  float BottomPercent() const { return _bottomPercent; }

 private:
  void Move(float leftX, float seconds);

  base::Ref<engine::Node> _cloudsLeft;
  base::Ref<engine::Node> _cloudsRight;
  std::vector<base::Ref<engine::Image>> _transparentClouds;
  std::vector<base::Ref<engine::Image>> _solidClouds;
  float _lockedPos = 0;
  float _unlockedPosPhone = -72.5f;
  float _percentScreenTopPhone = 0.06f;
  float _percentScreenBottomPhone = 1;
  float _unlockedPosTablet = -100;
  float _percentScreenTopTablet = 0.04f;
  float _percentScreenBottomTablet = 1;
  float _unlockedPosTablet_Landscape = -163;
  float _percentScreenTopTabletLandscape = 0.04f;
  float _percentScreenBottomTabletLandscape = 1;
  bool _isUnlocked = false;
  bool _isTablet = false;
  bool _isLandscape = false;
  ViewState _viewState = ViewState::None;
  float _topPercent = 0;
  float _bottomPercent = 0;
  engine::Tween _moveSequence;
};

}  // namespace tessaly::liveops
