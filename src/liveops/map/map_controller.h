#pragma once

#include <cstdint>
#include <vector>

#include "base/guard.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "liveops/map/live_ops_map_builder.h"
#include "liveops/map/map_progress_rules.h"
#include "liveops/map/map_scroll_rules.h"
#include "liveops/map/map_stage_bridge.h"
#include "ui/screen/orientation.h"

namespace tessaly::engine {
class ScrollView;
}

namespace tessaly::liveops {

class MapBackgroundController;
class MapVisualSettings;

/// Owns the built map, its scroll view and its animations: scrolling to a level or a bridge, the unlock of a bridge
/// with the scroll towards it, the clouds that follow the scroll, and the turn of the device.
///
///     - MapController: {scrollRect: scroll, holder: scroll/content, background: scroll/content/background,
///                       visualSettings: map_visual_settings}
class MapController final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void OnDestroy() override { Clear(); }

  void CreateMap(const MapBuildSettings& settings, MapLevel::ClickCallback onClick, bool tablet, bool landscape);
  /// Destroys the map; ends a running unlock and gives the scroll view its input back.
  void Clear();
  void SetLevelState(std::int32_t levelIndex, MapLevelStateType state, bool animated, base::Action callback);
  /// A current level's progress ring, shown once it has progress.
  void SetLevelProgress(std::int32_t levelIndex, float progress, MapLevelStateType state);
  base::Ref<MapStageBridge> GetBridgeByIndex(std::int32_t index) const;
  std::int32_t LevelsCount() const { return std::int32_t(_levels.size()); }
  bool IsUnlockAnimation(std::int32_t bridgeIndex) const {
    return bridgeIndex >= 0 && bridgeIndex < std::int32_t(_stageBridges.size());
  }
  bool IsAnimationPlaying() const { return _isAnimationPlaying; }
  /// Unlocks a bridge and scrolls up to it, then calls `done`; false while another runs. A bridge that is open
  /// already is only scrolled to.
  bool RunUnlockAnimation(std::int32_t bridgeIndex, base::Action done);
  /// Centres a level in the view within its stage; `done` is called only at the end of an animated scroll.
  void GoToLevel(std::int32_t levelIndex, std::int32_t stage, bool animated, base::Action done);
  void GoToBridge(std::int32_t index);
  /// The lowest height of the view's bottom edge for a stage.
  float GetBridgeY(std::int32_t stage) const;
  /// The decorations move for `orientation` and the scroll position stays; `done` two frames later.
  void OnRotate(ui::ZorScreenOrientation orientation, base::Action done);
  void SetBridgesPercent(float position, bool animated);

  float ScrollPosition() const;
  const std::vector<base::Ref<MapLevel>>& Levels() const { return _levels; }
  const std::vector<base::Ref<MapNode>>& Nodes() const { return _nodes; }
  const std::vector<base::Ref<MapStageBridge>>& Bridges() const { return _stageBridges; }
  const base::Ref<engine::Node>& Holder() const { return _holder; }

 private:
  MapScrollSpace Space() const;
  std::vector<MapBridgeSpan> BridgeSpans() const;
  void SetScrollPosition(float position);
  void OnScrolled(engine::Vec2 position);
  void OnBridgeState(MapStageBridge::StageBridgeAnimationState state);
  void OnUnlockScrolled();
  void EndUnlock();
  void ApplyScrollRectValues();
  engine::Routine FinishRotation(base::Action done);

  float _scrollAnimationDuration = 1.5f;
  engine::Ease _scrollAnimationEase = engine::Ease::InOutCubic;
  bool _isAnimationPlaying = false;
  base::Action _onAnimationUnlockDone;
  engine::Tween _animationSequence;
  float _bridgePosTopY = 0;
  base::Ref<MapStageBridge> _bridge;
  LiveOpsMapBuilder _builder;
  base::Ref<MapVisualSettings> _visualSettings;
  base::Ref<engine::Node> _holder;
  base::Ref<MapBackgroundController> _background;
  base::Ref<engine::ScrollView> _scrollRect;
  bool _isSubscribed = false;
  std::vector<base::Ref<MapLevel>> _levels;
  std::vector<base::Ref<MapNode>> _nodes;
  engine::Vec2 _normalizedScrollPosition{0, 0};
  std::vector<base::Ref<engine::Node>> _objects;
  std::vector<base::Ref<MapStageBridge>> _stageBridges;
  bool _isRotation = false;
  engine::RoutineHandle _rotation;
};

}  // namespace tessaly::liveops
