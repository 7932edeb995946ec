#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/drawing/material.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "preparation_event/settings/items_settings.h"
#include "preparation_event/settings/sprites_settings.h"

namespace tessaly::preparation_event {

class EventPreparationField;
class EventPreparationItem;

/// Creates, shows, hides and orders the field's items by id, and keeps the lightings that are on with the one
/// lighting material that tints every item below the top lighting, and the field. Items and lightings share one id
/// space: an id that names a lighting switches it on, one that names an item shows it. Items are made at their first
/// show and only hidden afterwards.
class EventPreparationItemsContainer final : public engine::Component {
 public:
  using Ids = std::optional<std::vector<std::string>>;
  using Lightings = std::vector<std::shared_ptr<EventPreparationLightingSettings>>;
  using SpritesSettingsList = std::vector<base::Ref<EventPreparationSpritesSettings>>;

  void Describe(base::Fields& fields) override;

  /// Shows exactly `itemsIds`, with the lightings among them on.
  void Configure(ItemSettingsList itemsSettings, LightingSettingsList lightingSettings,
                 SpritesSettingsList itemsSpritesSettings, const Ids& itemsIds);

  /// Null when no item settings have the id.
  base::Ref<EventPreparationItem> ShowItem(const std::string& id);
  std::vector<base::Ref<EventPreparationItem>> ShowItems(const Ids& ids);
  /// An item made before, activated; it is neither sized nor recoloured.
  base::Ref<EventPreparationItem> GetItem(const std::string& id);
  std::vector<base::Ref<EventPreparationItem>> GetItems(const Ids& ids);
  void HideItem(const std::string& id);
  void HideItems(const Ids& ids);
  void HideAllItems();
  /// Draws a higher sorting index on top.
  void FixSortingOrder();
  void OnOrientationChanged();

  std::optional<Lightings> GetLighting(const Ids& ids) const;
  /// The lighting on with the greatest sorting index, the earliest of equals; null with none on.
  std::shared_ptr<EventPreparationLightingSettings> GetCurrentLighting() const;
  /// The lightings on become those of `ids`.
  void ShowLighting(const Ids& ids);
  /// Gives the materials for the lightings on.
  void ShowLighting();
  void HideLighting(const Ids& ids);
  /// The list changes at once; the tween moves the colours there. None when no id names a lighting.
  std::optional<engine::Tween> GetShowLightingTween(const Ids& ids, bool isOldAnimation);
  std::optional<engine::Tween> GetHideLightingTween(const Ids& ids, bool isOldAnimation);
  engine::Tween GetLightingTween(bool isOldAnimation);

  const std::vector<base::Ref<EventPreparationItem>>& Items() const { return _items; }
  const Lightings& CurrentLighting() const { return _currentLightingList; }
  const base::Ref<engine::Material>& CurrentLightingMaterial() const { return _currentLightingMaterial; }

 protected:
  void OnDestroy() override;

 private:
  bool IsLit(const EventPreparationItem& item, const EventPreparationLightingSettings* top) const;
  /// A copy of `material` with the lighting shader, which this container destroys with itself.
  base::Ref<engine::Material> CopyWithShader(const engine::Material& material);
  /// A copy of the default lighting material, or a neutral one without it.
  base::Ref<engine::Material> NewLightingMaterial();

  base::Ref<EventPreparationField> _field;
  base::Ref<EventPreparationItem> _itemTemplate;
  base::Ref<engine::Material> _defaultLightingMaterial;

  std::vector<base::Ref<EventPreparationItem>> _items;
  ItemSettingsList _itemsSettings;
  SpritesSettingsList _itemsSpritesSettings;
  LightingSettingsList _lightingSettings;
  Lightings _currentLightingList;
  base::Ref<engine::Material> _currentLightingMaterial;
  const engine::Shader* _lightingShader = nullptr;
  std::vector<base::Ref<engine::Material>> _copies;
};

}  // namespace tessaly::preparation_event
