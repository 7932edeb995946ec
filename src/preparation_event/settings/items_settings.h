#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "engine/drawing/sprite.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "preparation_event/settings/event_preparation_settings.h"

// The decorative items of the event scene and the lighting overlays that tint the items below them. Positions and
// sizes are in pixels of the field's background.

namespace tessaly::preparation_event {

enum class AnimationType { Object = 0, Lighting = 1 };
TESSALY_ENUM_NAMES(AnimationType, Object, Lighting)

enum class SizeType { Original = 0, FullField = 1, FullFieldLandscape = 2, FullScreen = 3 };
TESSALY_ENUM_NAMES(SizeType, Original, FullField, FullFieldLandscape, FullScreen)

enum class LightingOverlayType { Multiply = 0, Overlay = 1 };
TESSALY_ENUM_NAMES(LightingOverlayType, Multiply, Overlay)

class EventPreparationItemSettings {
 public:
  EventPreparationItemSettings() = default;
  EventPreparationItemSettings(std::string id, engine::Vec2 position, int sortingIndex = 0,
                               preparation_event::AnimationType animationType = AnimationType::Object)
      : _id(std::move(id)), _position(position), _sortingIndex(sortingIndex), _animationType(animationType) {}

  void Describe(base::Fields& fields);
  bool IsDataValid(std::string& error) const;

  const std::string& Id() const { return _id; }
  const base::Ref<engine::Sprite>& Sprite() const { return _sprite; }
  engine::Color Color() const { return _color; }
  engine::Vec2 Position() const { return _position; }
  /// Zero is the sprite's own size.
  engine::Vec2 OriginalSize() const { return _originalSize; }
  int SortingIndex() const { return _sortingIndex; }
  preparation_event::AnimationType AnimationType() const { return _animationType; }
  preparation_event::SizeType SizeType() const { return _sizeType; }

 private:
  std::string _id;
  base::Ref<engine::Sprite> _sprite;
  engine::Color _color{1, 1, 1, 1};
  engine::Vec2 _position;
  engine::Vec2 _originalSize;
  int _sortingIndex = 0;
  preparation_event::AnimationType _animationType = AnimationType::Object;
  preparation_event::SizeType _sizeType = SizeType::Original;
};
using ItemSettingsList = std::vector<std::shared_ptr<EventPreparationItemSettings>>;

class EventPreparationLightingSettings {
 public:
  EventPreparationLightingSettings() = default;
  EventPreparationLightingSettings(std::string id, int sortingIndex)
      : _id(std::move(id)), _sortingIndex(sortingIndex) {}

  void Describe(base::Fields& fields);
  bool IsDataValid(std::string& error) const;

  const std::string& Id() const { return _id; }
  LightingOverlayType Type() const { return _type; }
  engine::Color Color() const { return _color; }
  /// Items with a lower sorting index are tinted.
  int SortingIndex() const { return _sortingIndex; }

 private:
  std::string _id;
  LightingOverlayType _type = LightingOverlayType::Multiply;
  engine::Color _color{1, 1, 1, 1};
  int _sortingIndex = 0;
};
using LightingSettingsList = std::vector<std::shared_ptr<EventPreparationLightingSettings>>;

/// Used twice: for the field's own items and for the VIP items.
class EventPreparationItemsSettings final : public EventPreparationSettings {
 public:
  void Describe(base::Fields& fields) override;

  /// A missing array is null; an entry may be null.
  const std::optional<ItemSettingsList>& Items() const { return _items; }
  const std::optional<LightingSettingsList>& Lighting() const { return _lighting; }
  /// Every item has its own sprite, so no sprite groups are needed.
  bool HasSprites() const;

  bool IsDataValid(std::string& error) const override;
  /// No id of this asset may be used by `settings` too.
  bool IsDataValid(const EventPreparationItemsSettings& settings, std::string& error) const;

  /// The first item with that id, or null.
  const EventPreparationItemSettings* FindItem(const std::string& id) const;
  bool HasLighting(const std::string& id) const;

  void SetData(std::optional<ItemSettingsList> items, std::optional<LightingSettingsList> lighting) {
    _items = std::move(items);
    _lighting = std::move(lighting);
  }

 private:
  std::optional<ItemSettingsList> _items;
  std::optional<LightingSettingsList> _lighting;
};

}  // namespace tessaly::preparation_event
