#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Image;
}

namespace tessaly::liveops {

class MapLevel;

/// Anything stacked on the map, bottom to top: it takes `mapElementHeight` of the stack.
class MapElementWithBackground : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  float MapElementHeight() const { return _mapElementHeight; }
  const base::Ref<engine::Node>& ScalableContentRect() const { return _scalableContentRect; }

 private:
  float _mapElementHeight = 0;
  base::Ref<engine::Node> _scalableContentRect;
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

 private:
  std::vector<base::Ref<engine::Image>> _mapPathImages;
  std::vector<base::Ref<engine::Node>> _levelHolders;
  std::vector<base::Ref<engine::Node>> _removeHoldersOrder;
};

}  // namespace tessaly::liveops
