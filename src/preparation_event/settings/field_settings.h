#pragma once

#include <string>

#include "base/ref.h"
#include "engine/drawing/sprite.h"
#include "engine/math/vector.h"
#include "preparation_event/settings/event_preparation_settings.h"
#include "preparation_event/settings/items_settings.h"

namespace tessaly::preparation_event {

/// The event scene: its centre picture, whose pixels are the unit of every item position, the area used on tablets,
/// and the items.
class EventPreparationFieldSettings final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<engine::Sprite>& Background() const { return _background; }
  engine::Vec2 LandscapeSize() const { return _landscapeSize; }
  const base::Ref<EventPreparationItemsSettings>& ItemsSettings() const { return _items; }
  const std::optional<LightingSettingsList>* Lighting() const { return _items ? &_items->Lighting() : nullptr; }

  void SetData(base::Ref<engine::Sprite> background, engine::Vec2 landscapeSize,
               base::Ref<EventPreparationItemsSettings> items) {
    _background = std::move(background);
    _landscapeSize = landscapeSize;
    _items = std::move(items);
  }

  bool IsDataValid(std::string& error) const;

 private:
  base::Ref<engine::Sprite> _background;
  engine::Vec2 _landscapeSize;
  base::Ref<EventPreparationItemsSettings> _items;
};

/// The pictures beside the background on tablets. A missing side is allowed: the field hides it.
class EventPreparationFieldTabletSettings final : public EventPreparationSettings {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<engine::Sprite>& LeftSide() const { return _leftSide; }
  const base::Ref<engine::Sprite>& RightSide() const { return _rightSide; }
  void SetSprites(base::Ref<engine::Sprite> leftSide, base::Ref<engine::Sprite> rightSide) {
    _leftSide = std::move(leftSide);
    _rightSide = std::move(rightSide);
  }

  bool IsDataValid(std::string& error) const override {
    error.clear();
    return true;
  }

 private:
  base::Ref<engine::Sprite> _leftSide;
  base::Ref<engine::Sprite> _rightSide;
};

}  // namespace tessaly::preparation_event
