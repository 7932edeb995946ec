#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/asset.h"

namespace tessaly::engine {
class Sprite;
}

namespace tessaly::liveops {

class MapElementWithBackground;
class MapLevel;
class MapNode;
class MapStageBridge;

/// How one map event's map is drawn: its element templates, medal pictures, colours and scrolling margins. A data
/// asset of the event's resource pack.
class MapVisualSettings final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;
  /// Throws `base::FormatError` for templates that cannot build every stage, so that a broken pack stops the build.
  void OnLoaded() override;

  base::Ref<MapElementWithBackground> BottomObject;
  base::Ref<MapNode> StartNode;
  base::Ref<MapNode> MiddleNode;
  std::vector<base::Ref<MapNode>> FinishNodes;
  base::Ref<MapElementWithBackground> TopObject;
  base::Ref<MapStageBridge> Bridge;
  base::Ref<MapLevel> Level;
  float PathMinIndent = 16;
  float PathMaxWidth = 324;
  std::vector<base::Ref<engine::Sprite>> MapMedals;
  engine::Color PathColor = engine::Color::White();
  float BridgeVerticalOffset = 30;
  float BridgeVerticalOffset2 = 100;
};

}  // namespace tessaly::liveops
