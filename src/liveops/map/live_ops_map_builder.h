#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/ref.h"
#include "liveops/map/map_level.h"
#include "liveops/map/map_visual_settings.h"

namespace tessaly::engine {
class Node;
class ScrollView;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::ui {
class RoundedProgressBar;
}

namespace tessaly::liveops {

class MapBackgroundController;
class MapElementWithBackground;
class MapNode;
class MapStageBridge;

/// What the map screen asks to be built.
struct MapBuildSettings {
  /// The number of levels of each stage, in stage order.
  std::vector<std::int32_t> LevelsByStage;
  /// The level numbers (from 1) that give an award, in increasing order.
  std::vector<std::int32_t> MedalsByIncreasing;
  liveops::MapType MapType = liveops::MapType::WithBackObjects;
};

/// The built map: level buttons in level order, nodes, bridges in stage order (bridge i above stage i), and every
/// element made (the scenery moved to the background layer too), for destruction.
struct BuiltMap {
  std::vector<base::Ref<MapLevel>> Levels;
  std::vector<base::Ref<MapNode>> Nodes;
  std::vector<base::Ref<MapStageBridge>> Bridges;
  std::vector<base::Ref<engine::Node>> Objects;
};

/// Stacks a map from the bottom up into the scroll content: the bottom piece, each stage's nodes with their levels, a
/// locked bridge above every stage but the last, and the top piece. Each element's scenery goes to the background
/// layer at the same height. A build is synchronous; the builder keeps its state until the next one.
class LiveOpsMapBuilder {
 public:
  /// An argument error "LevelsByStage<=0" when there are no levels. `holder` and `backgroundController` must outlive
  /// the returned elements; `onClickCallback` is handed to each level.
  BuiltMap Build(const MapBuildSettings& buildSettings, const MapVisualSettings& visualSettings,
                 MapBackgroundController& backgroundController, engine::Node& holder, engine::ScrollView& scrollRect,
                 bool isTablet, bool isLandscape, MapLevel::ClickCallback onClickCallback);
  /// A progress ring from the settings' template in `level`'s pulsing part.
  ui::RoundedProgressBar& CreateProgressBar(MapLevel& level) const;

 private:
  /// The levels of a stage go on from the levels already made, so their indexes run over the whole map.
  void CreateStage(std::int32_t stage);
  /// The finish template's index in the settings.
  std::int32_t ChooseTemplates(std::int32_t levels);
  void Place(MapElementWithBackground& element);
  void CreateLevels(MapNode& node);
  void SetupDecorations(const MapNode& node);

  bool _isTablet = false;
  bool _isLandscape = false;
  float _width = 0;
  float _offset = 0;
  std::vector<base::Ref<MapNode>> _nodes;
  std::vector<base::Ref<MapLevel>> _levels;
  std::vector<base::Ref<MapStageBridge>> _stageBridges;
  std::vector<base::Ref<engine::Node>> _objects;
  MapLevel::ClickCallback _onClickCallback;
  MapBuildSettings _buildSettings;
  base::Ref<engine::Node> _holder;
  const MapVisualSettings* _visualSettings = nullptr;
  base::Ref<MapBackgroundController> _backgroundController;
  base::Ref<MapNode> _startNode;
  base::Ref<MapNode> _middleNode;
  base::Ref<MapNode> _finishNode;
  std::map<std::int32_t, base::Ref<engine::Sprite>> _medals;
  std::int32_t _backIndexerBottom = 0;
  std::int32_t _backIndexerLeft = 0;
  std::int32_t _backIndexerRight = 0;
};

}  // namespace tessaly::liveops
