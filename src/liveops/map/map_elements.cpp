#include "liveops/map/map_elements.h"

#include <algorithm>

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "liveops/map/map_level.h"

namespace tessaly::liveops {

void MapElementWithBackground::Describe(base::Fields& fields) {
  fields.Required("mapElementHeight", _mapElementHeight);
  fields.Optional("scalableContentRect", _scalableContentRect);
}

void MapNode::Describe(base::Fields& fields) {
  MapElementWithBackground::Describe(fields);
  fields.Optional("pathImages", _mapPathImages);
  fields.Required("levelHolders", _levelHolders);
  fields.Optional("removeHoldersOrder", _removeHoldersOrder);
}

void MapNode::DecreaseCapacity(std::int32_t capacity) {
  if (capacity < 0 || capacity >= LevelsCapacity()) return;
  const std::size_t drop = std::size_t(LevelsCapacity() - capacity);
  std::vector<base::Ref<engine::Node>> removed;
  if (_removeHoldersOrder.size() < drop) {
    removed.assign(_levelHolders.begin(), _levelHolders.begin() + std::ptrdiff_t(drop));
  } else {
    removed.assign(_removeHoldersOrder.begin(), _removeHoldersOrder.begin() + std::ptrdiff_t(drop));
  }
  for (const base::Ref<engine::Node>& holder : removed) {
    const auto found = std::find(_levelHolders.begin(), _levelHolders.end(), holder);
    if (found == _levelHolders.end()) continue;
    if (*found) (*found)->SetActive(false);
    _levelHolders.erase(found);
  }
}

MapLevel& MapNode::CreateLevelObject(const MapLevel& original, std::int32_t slot) {
  MapLevel& level = engine::Instantiate(original, _levelHolders.at(std::size_t(slot)));
  engine::Node& node = level.GetNode();
  node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  node.SetAnchoredPosition({0, 0});
  return level;
}

void MapNode::SetPathColor(engine::Color color) {
  for (const auto& image : _mapPathImages) {
    if (image) image->SetColor(color);
  }
}

}  // namespace tessaly::liveops
