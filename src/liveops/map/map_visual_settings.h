#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/asset.h"

namespace tessaly::engine {
class Sprite;
}

namespace tessaly::liveops {

class MapBottomObject;
class MapElementWithBackground;
class MapLevel;
class MapNode;
class MapStageBridge;
}  // namespace tessaly::liveops

namespace tessaly::ui {
class RoundedProgressBar;
}

namespace tessaly::liveops {

/// A map with decorations beside the path on coloured ground, or one picture behind the whole map.
enum class MapType { WithBackObjects = 0, WithBackImage = 1 };
TESSALY_ENUM_NAMES(MapType, WithBackObjects, WithBackImage)

/// How one map event's map is drawn: its element templates, medal pictures, colours and scrolling margins. A data
/// asset of the event's resource pack.
class MapVisualSettings final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;
  /// Throws `base::FormatError` for templates that cannot build every stage, or decoration slots without pictures, so
  /// that a broken pack stops the build.
  void OnLoaded() override;

  base::Ref<MapBottomObject> BottomObject;
  base::Ref<MapNode> StartNode;
  base::Ref<MapNode> MiddleNode;
  std::vector<base::Ref<MapNode>> FinishNodes;
  base::Ref<MapElementWithBackground> TopObject;
  base::Ref<MapStageBridge> Bridge;
  base::Ref<MapLevel> Level;
  /// The ring of a started level.
  base::Ref<ui::RoundedProgressBar> ProgressBar;
  /// Decorations for the slots left and right of the path, handed out in turn over the whole map, so that the
  /// scenery changes as the path climbs.
  std::vector<base::Ref<engine::Sprite>> BackgroundObjectsLeft;
  std::vector<base::Ref<engine::Sprite>> BackgroundObjectsRight;
  /// The first bottom slot's decoration.
  base::Ref<engine::Sprite> BackgroundBottomObject;
  /// The whole map's picture, for a map with one picture behind it.
  base::Ref<engine::Sprite> SingleBack;
  float PathMinIndent = 16;
  float PathMaxWidth = 324;
  std::vector<base::Ref<engine::Sprite>> MapMedals;
  engine::Color GradientTop = engine::Color::White();
  engine::Color GradientBottom = engine::Color::White();
  engine::Color BottomObjectTop = engine::Color::White();
  engine::Color BottomObjectBottom = engine::Color::White();
  engine::Color PathColor = engine::Color::White();
  engine::Color BackColor = engine::Color::White();
  engine::Color CloudsSolidColor = engine::Color::White();
  engine::Color CloudsTransparentColor = engine::Color::White();
  float BridgeVerticalOffset = 30;
  float BridgeVerticalOffset2 = 100;
};

}  // namespace tessaly::liveops
