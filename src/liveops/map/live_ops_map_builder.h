#pragma once

#include <cstdint>
#include <vector>

#include "base/ref.h"
#include "liveops/map/map_level.h"

namespace tessaly::engine {
class Node;
}

namespace tessaly::liveops {

class MapElementWithBackground;
class MapNode;
class MapStageBridge;
class MapVisualSettings;

/// What the map screen asks to be built.
struct MapBuildSettings {
  /// The number of levels of each stage, in stage order.
  std::vector<std::int32_t> LevelsByStage;
  /// The level numbers (from 1) that give an award, in increasing order.
  std::vector<std::int32_t> MedalsByIncreasing;
};

/// The built map: level buttons in level order, nodes, bridges in stage order (bridge i above stage i), and every
/// element made, for destruction.
struct BuiltMap {
  std::vector<base::Ref<MapLevel>> Levels;
  std::vector<base::Ref<MapNode>> Nodes;
  std::vector<base::Ref<MapStageBridge>> Bridges;
  std::vector<base::Ref<engine::Node>> Objects;
  float Height = 0;
};

/// Stacks a map from the bottom up into `holder`: the bottom piece, each stage's nodes with their levels, a locked
/// bridge above every stage but the last, and the top piece, with the decorations beside the path placed for the
/// device and the way it is held. An argument error "LevelsByStage<=0" for no levels.
BuiltMap BuildLiveOpsMap(const MapBuildSettings& buildSettings, const MapVisualSettings& visualSettings,
                         engine::Node& holder, const MapLevel::ClickCallback& onClick, bool isTablet = false,
                         bool isLandscape = false);

}  // namespace tessaly::liveops
