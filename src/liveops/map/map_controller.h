#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/guard.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "liveops/map/live_ops_map_builder.h"
#include "liveops/map/map_progress_rules.h"
#include "liveops/map/map_stage_bridge.h"

namespace tessaly::engine {
class ScrollView;
}

namespace tessaly::liveops {

class MapStageBridge;
class MapVisualSettings;

/// Owns the built map, its scroll view and its animations: scrolling to a level or a bridge, the unlock of a bridge
/// with the scroll towards it, and the clouds that follow the scroll.
///
///     - MapController: {scrollRect: scroll, holder: scroll/content, visualSettings: map_visual_settings}
class MapController final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void OnDestroy() override;

  void CreateMap(const MapBuildSettings& settings, MapLevel::ClickCallback onClick);
  /// Destroys the map; ends a running unlock and gives the scroll view its input back.
  void Clear();
  void SetLevelState(std::int32_t levelIndex, MapLevelState state, bool animated, base::Action callback);
  std::int32_t LevelsCount() const { return std::int32_t(_map.Levels.size()); }
  base::Ref<MapStageBridge> GetBridgeByIndex(std::int32_t index) const;
  bool IsUnlockAnimation(std::int32_t bridgeIndex) const {
    return bridgeIndex >= 0 && bridgeIndex < std::int32_t(_map.Bridges.size());
  }
  bool IsAnimationPlaying() const { return _isAnimationPlaying; }
  /// False while one runs. A bridge that is unlocked already is only scrolled to.
  bool RunUnlockAnimation(std::int32_t bridgeIndex, base::Action done);
  void GoToLevel(std::int32_t levelIndex, std::int32_t stage, bool animated, base::Action done);
  void GoToBridge(std::int32_t index);
  void SetBridgesPercent(float position, bool animated);
  float ScrollPosition() const;
  const BuiltMap& Map() const { return _map; }

 private:
  MapScrollSpace Space() const;
  std::vector<MapBridgeSpan> BridgeSpans() const;
  void ScrollTo(float position, bool animated, float seconds, engine::Ease ease, base::Action done);
  void OnScrolled(engine::Vec2 position);
  void OnBridgeState(StageBridgeAnimationState state);
  void EndUnlock();

  float _scrollAnimationDuration = 1.5f;
  base::Ref<engine::ScrollView> _scrollRect;
  base::Ref<engine::Node> _holder;
  base::Ref<MapVisualSettings> _visualSettings;
  bool _isAnimationPlaying = false;
  base::Action _onAnimationUnlockDone;
  engine::Tween _animationSequence;
  base::Ref<MapStageBridge> _bridge;
  bool _isSubscribed = false;
  BuiltMap _map;
};

}  // namespace tessaly::liveops
