/*
 * Implements the pieces a map is stacked from: path nodes with level slots, the decorations beside
 * them and the bottom piece. A node hands a rotation on to its decorations, and a decoration picks
 * its own horizontal place from the device and orientation it was given. Level slots are numbered
 * among the holders still left, so a node has to be cut to its final capacity before levels are
 * created in it.
 */
#include "liveops/map/map_elements.h"

#include <algorithm>

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "liveops/map/map_level.h"

namespace tessaly::liveops {

void MapNodeBackgroundObject::Describe(base::Fields& fields) {
  fields.Required("positioning", _positioning);
  fields.Optional("useDifferentOffsets", _useDifferentOffsets);
  fields.Optional("pointsPhone", _pointsPhone);
  fields.Optional("pointsTablet", _pointsTablet);
  fields.Optional("pointsTabletLandscape", _pointsTabletLandscape);
}

void MapNodeBackgroundObject::Setup(const base::Ref<engine::Sprite>& picture, ui::ZorScreenOrientation orientation,
                                    bool isPhone) {
  _isPhone = isPhone;
  if (!picture) {
    // The image is disabled, not removed, so a later picture reuses it instead of adding a second
    // one to the node.
    if (_image) _image->SetEnabled(false);
    return;
  }
  if (!_image) {
    _image = &GetNode().AddComponent<engine::Image>();
    _image->SetRaycastTarget(false);
    _image->SetPreserveAspect(true);
    _image->SetEnabled(false);
  }
  _image->SetSprite(picture);
  _image->SetEnabled(true);
  if (_useDifferentOffsets) OnRotate(orientation);
}

void MapNodeBackgroundObject::OnRotate(ui::ZorScreenOrientation orientation) {
  const auto value = static_cast<std::int32_t>(orientation);
  // A hidden slot returns before `_orientation` is recorded, so a turn it missed does not count as
  // applied.
  if (!_image || !_image->IsEnabled() || !_useDifferentOffsets || value == _orientation) return;
  _orientation = value;
  // Landscape is tested first and wins over the device. With points of -140, -260 and -380,
  // landscape gives x = -380; otherwise a phone gets -140 and a tablet -260. The height is kept.
  const std::int32_t x = orientation == ui::ZorScreenOrientation::Landscape ? _pointsTabletLandscape
                         : _isPhone                                         ? _pointsPhone
                                                                            : _pointsTablet;
  const engine::Vec2 position = GetNode().AnchoredPosition();
  GetNode().SetAnchoredPosition({float(x), position.y});
}

void MapElementWithBackground::Describe(base::Fields& fields) {
  fields.Required("mapElementHeight", _mapElementHeight);
  fields.Optional("isBackgroundObjectsOnlyHeight", _isBackgroundObjectsOnlyHeight);
  fields.Optional("scalableContentRect", _scalableContentRect);
  fields.Optional("backgroundObjectsRect", _backgroundObjectsRect);
}

void MapBottomObject::Describe(base::Fields& fields) {
  MapElementWithBackground::Describe(fields);
  fields.Optional("imageTop", _imageTop);
  fields.Optional("imageBottom", _imageBottom);
}

void MapBottomObject::Setup(bool isEnable, engine::Color top, engine::Color bottom) {
  for (const auto& [image, color] : {std::pair(_imageTop, top), std::pair(_imageBottom, bottom)}) {
    if (!image) continue;
    image->SetEnabled(isEnable);
    if (isEnable) image->SetColor(color);
  }
}

void MapNode::Describe(base::Fields& fields) {
  MapElementWithBackground::Describe(fields);
  fields.Optional("pathImages", _mapPathImages);
  fields.Required("levelHolders", _levelHolders);
  fields.Optional("removeHoldersOrder", _removeHoldersOrder);
  fields.Optional("backgroundObjects", _backgroundObjects);
}

MapNodeBackgroundObject* MapNode::GetBackgroundObject(std::int32_t index) const {
  if (index < 0 || index >= BackgroundCapacity()) return nullptr;
  return _backgroundObjects[std::size_t(index)].Get();
}

void MapNode::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  for (const auto& decoration : _backgroundObjects) {
    if (decoration) decoration->OnRotate(orientation);
  }
}

void MapNode::DecreaseCapacity(std::int32_t capacity) {
  if (capacity < 0 || capacity >= LevelsCapacity()) return;
  const std::size_t drop = std::size_t(LevelsCapacity() - capacity);
  std::vector<base::Ref<engine::Node>> removed;
  // The removal order is used only when it covers the whole drop; a shorter one is ignored
  // entirely and the first holders go instead. With holders a, b, c and order b, capacity 2
  // removes b, while capacity 1 removes a and b and leaves c.
  if (_removeHoldersOrder.size() < drop) {
    removed.assign(_levelHolders.begin(), _levelHolders.begin() + std::ptrdiff_t(drop));
  } else {
    removed.assign(_removeHoldersOrder.begin(), _removeHoldersOrder.begin() + std::ptrdiff_t(drop));
  }
  for (const base::Ref<engine::Node>& holder : removed) {
    // Erasing closes the gap, so the slots after this one move down by one; the node itself is
    // only deactivated.
    const auto found = std::find(_levelHolders.begin(), _levelHolders.end(), holder);
    if (found == _levelHolders.end()) continue;
    if (*found) (*found)->SetActive(false);
    _levelHolders.erase(found);
  }
}

MapLevel& MapNode::CreateLevelObject(const MapLevel& original, std::int32_t slot) {
  // `at` throws for a slot outside the remaining holders, a negative one included, since the cast
  // makes it huge.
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
