#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include "core/screen/device_type.h"
#include "ui/screen/orientation.h"

namespace tessaly::engine {
class Image;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::liveops {

class MapLevel;

/// Which side of the path a decoration slot is on, or the bottom of the map.
enum class PositionType { Left = 0, Right = 1, Bottom = 2 };
TESSALY_ENUM_NAMES(PositionType, Left, Right, Bottom)

/// One decoration slot beside the path. Its picture is handed out by the map builder, so that the same node template
/// shows the scenery of the stage it is in; its place across depends on the device and the way it is held.
///
///     - MapNodeBackgroundObject: {positioning: Left, pointsPhone: -140, pointsTablet: -260, pointsTabletLandscape:
///     -380}
class MapNodeBackgroundObject final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  PositionType Positioning() const { return _positioning; }
  /// Shows `picture` (none hides the slot), placed for `orientation`.
  void Setup(const base::Ref<engine::Sprite>& picture, ui::ZorScreenOrientation orientation, bool isPhone);
  void OnRotate(ui::ZorScreenOrientation orientation);

 private:
  PositionType _positioning = PositionType::Left;
  bool _useDifferentOffsets = true;
  std::int32_t _pointsPhone = 0;
  std::int32_t _pointsTablet = 0;
  std::int32_t _pointsTabletLandscape = 0;
  base::Ref<engine::Image> _image;
  std::int32_t _orientation = 0;
  bool _isPhone = true;
};

/// Anything stacked on the map, bottom to top: it takes `mapElementHeight` of the stack. Its scenery part
/// (`backgroundObjectsRect`) moves into the map's background layer, so that all the scenery lies behind every path and
/// level.
class MapElementWithBackground : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  engine::Node& SelfRect() { return GetNode(); }
  float MapElementHeight() const { return _mapElementHeight; }
  bool IsBackgroundObjectsOnlyHeight() const { return _isBackgroundObjectsOnlyHeight; }
  const base::Ref<engine::Node>& ScalableContentRect() const { return _scalableContentRect; }
  const base::Ref<engine::Node>& BackgroundObjectsRect() const { return _backgroundObjectsRect; }

 private:
  float _mapElementHeight = 0;
  bool _isBackgroundObjectsOnlyHeight = false;
  base::Ref<engine::Node> _scalableContentRect;
  base::Ref<engine::Node> _backgroundObjectsRect;
};

/// The piece under the first stage, whose two pictures take the map's colours, or are switched off.
///
///     - MapBottomObject: {mapElementHeight: 120, imageTop: top, imageBottom: ground}
class MapBottomObject final : public MapElementWithBackground {
 public:
  void Describe(base::Fields& fields) override;
  void Setup(bool isEnable, engine::Color top, engine::Color bottom);

 private:
  base::Ref<engine::Image> _imageTop;
  base::Ref<engine::Image> _imageBottom;
};

/// A piece of the path with a fixed set of level slots, given up in `removeHoldersOrder` when it holds fewer levels.
///
///     - MapNode: {mapElementHeight: 320, levelHolders: [a, b, c], removeHoldersOrder: [b], pathImages: [path]}
class MapNode final : public MapElementWithBackground {
 public:
  void Describe(base::Fields& fields) override;

  std::int32_t LevelsCapacity() const { return std::int32_t(_levelHolders.size()); }
  /// Ignored when `capacity` is negative or not below the capacity.
  void DecreaseCapacity(std::int32_t capacity);
  MapLevel& CreateLevelObject(const MapLevel& original, std::int32_t slot);
  const std::vector<base::Ref<engine::Node>>& LevelHolders() const { return _levelHolders; }
  void SetPathColor(engine::Color color);
  std::int32_t BackgroundCapacity() const { return std::int32_t(_backgroundObjects.size()); }
  /// None when `index` is out of range.
  MapNodeBackgroundObject* GetBackgroundObject(std::int32_t index) const;
  /// Places each decoration for the new orientation.
  void OnOrientationChanged(ui::ZorScreenOrientation orientation);

 private:
  std::vector<base::Ref<engine::Image>> _mapPathImages;
  std::vector<base::Ref<engine::Node>> _levelHolders;
  std::vector<base::Ref<engine::Node>> _removeHoldersOrder;
  std::vector<base::Ref<MapNodeBackgroundObject>> _backgroundObjects;
};

}  // namespace tessaly::liveops
