/*
 * Turns lists of ids into items and lightings on the field, and keeps the drawing order and the
 * tint in step with them. Lighting changes, instant or tweened, first edit the list of lightings
 * that are on and then work out the result from its top entry. Between tweens the lit items and
 * the field share `_currentLightingMaterial`, so one colour change reaches them together.
 * `Configure` must run first: it supplies the settings, the shader and that material, on which the
 * other methods rely.
 */
#include "preparation_event/ui/scene/event_preparation_items_container.h"

#include <algorithm>

#include "engine/scene/asset.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "preparation_event/ui/scene/effects_helper.h"
#include "preparation_event/ui/scene/event_preparation_field.h"
#include "preparation_event/ui/scene/event_preparation_item.h"

namespace tessaly::preparation_event {
namespace {

// Seconds before the colours move, when the last lighting goes out or the old animation is asked
// for.
constexpr float kLightingDelay = 1.0f;
constexpr engine::Color kClear = engine::Color::Clear();

}  // namespace

void EventPreparationItemsContainer::Describe(base::Fields& fields) {
  fields.Required("field", _field);
  fields.Required("itemTemplate", _itemTemplate);
  fields.Optional("defaultLightingMaterial", _defaultLightingMaterial);
}

// The order of the steps matters. Hiding comes before showing, so that items from an earlier call
// do not stay visible. Lighting comes after the items, because `ShowItem` picks a new item's
// material from a list that may still hold the previous lightings, and `ShowLighting` then settles
// them all. Sorting comes last, because `ShowItem` appends new items at the end.
void EventPreparationItemsContainer::Configure(ItemSettingsList itemsSettings, LightingSettingsList lightingSettings,
                                               SpritesSettingsList itemsSpritesSettings, const Ids& itemsIds) {
  _itemsSettings = std::move(itemsSettings);
  _lightingSettings = std::move(lightingSettings);
  _itemsSpritesSettings = std::move(itemsSpritesSettings);
  _lightingShader = engine::Shader::Find(engine::Shader::kMultiplyThenOverlay);
  _currentLightingMaterial = NewLightingMaterial();
  HideAllItems();
  ShowItems(itemsIds);
  ShowLighting(itemsIds);
  FixSortingOrder();
}

// The shader is set on the copy, so the material passed in keeps its own. The copy stays in
// `_copies` until `OnDestroy`, even after the tween that needed it has ended.
base::Ref<engine::Material> EventPreparationItemsContainer::CopyWithShader(const engine::Material& material) {
  base::Ref<engine::Material> copy = material.Copy();
  copy->SetShader(_lightingShader);
  _copies.push_back(copy);
  return copy;
}

base::Ref<engine::Material> EventPreparationItemsContainer::NewLightingMaterial() {
  if (_defaultLightingMaterial) return CopyWithShader(*_defaultLightingMaterial);
  const base::Ref<engine::Material> neutral = engine::CreateAsset<engine::Material>();
  neutral->SetShader(_lightingShader);
  // Registered here, since this branch does not go through `CopyWithShader`.
  _copies.push_back(neutral);
  return neutral;
}

void EventPreparationItemsContainer::OnDestroy() {
  for (const base::Ref<engine::Material>& copy : _copies) engine::Destroy(copy);
  _copies.clear();
}

// Looks among the items already made first, so settings and sprite are resolved once, at an id's
// first show. A new item goes to the end of `_items`; putting it in drawing order is left to
// `FixSortingOrder`.
base::Ref<EventPreparationItem> EventPreparationItemsContainer::ShowItem(const std::string& id) {
  for (const base::Ref<EventPreparationItem>& item : _items) {
    if (item && item->Settings().Id() == id) {
      item->CalculateSizeDelta();
      item->GetNode().SetActive(true);
      item->ResetColor();
      return item;
    }
  }
  const auto settings =
      std::ranges::find_if(_itemsSettings, [&](const auto& entry) { return entry && entry->Id() == id; });
  if (settings == _itemsSettings.end()) return nullptr;

  base::Ref<engine::Sprite> sprite = (*settings)->Sprite();
  // The item's own sprite wins; otherwise the first entry in list order that gives one for the id.
  // With none, the item is still made, with a null sprite, which `Init` accepts.
  for (const base::Ref<EventPreparationSpritesSettings>& sprites : _itemsSpritesSettings) {
    if (sprite) break;
    if (sprites) sprite = sprites->GetSprite(id);
  }
  EventPreparationItem& item = engine::Instantiate(*_itemTemplate, &GetNode());
  item.Init(*settings, *_field, sprite);
  // With a lighting on, a new item takes its material at once, or it would stand untinted among
  // tinted ones until the next `ShowLighting`. With none on, it keeps the material it was made
  // with.
  if (const auto top = GetCurrentLighting()) {
    item.SetMaterial(IsLit(item, top.get()) ? _currentLightingMaterial : nullptr);
  }
  item.CalculateSizeDelta();
  item.GetNode().SetActive(true);
  item.ResetColor();
  _items.emplace_back(&item);
  return &item;
}

// Ids without item settings are left out, so the result can be shorter than `ids` and positions
// need not match.
std::vector<base::Ref<EventPreparationItem>> EventPreparationItemsContainer::ShowItems(const Ids& ids) {
  std::vector<base::Ref<EventPreparationItem>> shown;
  if (!ids) return shown;
  for (const std::string& id : *ids) {
    if (base::Ref<EventPreparationItem> item = ShowItem(id)) shown.push_back(std::move(item));
  }
  return shown;
}

base::Ref<EventPreparationItem> EventPreparationItemsContainer::GetItem(const std::string& id) {
  for (const base::Ref<EventPreparationItem>& item : _items) {
    if (item && item->Settings().Id() == id) {
      item->GetNode().SetActive(true);
      return item;
    }
  }
  return nullptr;
}

std::vector<base::Ref<EventPreparationItem>> EventPreparationItemsContainer::GetItems(const Ids& ids) {
  std::vector<base::Ref<EventPreparationItem>> found;
  if (!ids) return found;
  for (const std::string& id : *ids) {
    if (base::Ref<EventPreparationItem> item = GetItem(id)) found.push_back(std::move(item));
  }
  return found;
}

void EventPreparationItemsContainer::HideItem(const std::string& id) {
  for (const base::Ref<EventPreparationItem>& item : _items) {
    if (item && item->Settings().Id() == id) item->GetNode().SetActive(false);
  }
}

void EventPreparationItemsContainer::HideItems(const Ids& ids) {
  if (!ids) return;
  for (const std::string& id : *ids) HideItem(id);
}

void EventPreparationItemsContainer::HideAllItems() {
  for (const base::Ref<EventPreparationItem>& item : _items) {
    if (item) item->GetNode().SetActive(false);
  }
}

void EventPreparationItemsContainer::FixSortingOrder() {
  // Null entries go first, because the sort key and the loop below dereference each entry.
  std::erase_if(_items, [](const base::Ref<EventPreparationItem>& item) { return !item; });
  // Stable, so items with equal indexes keep their order in `_items`: indexes 10, 3, 3 get sibling
  // positions 2, 0, 1.
  std::ranges::stable_sort(_items, {}, [](const auto& item) { return item->Settings().SortingIndex(); });
  for (std::size_t index = 0; index < _items.size(); ++index) {
    _items[index]->GetNode().SetSiblingIndex(static_cast<int>(index));
  }
}

// Hidden items are resized too, so that `GetItem`, which does not size, can bring them back at the
// right size.
void EventPreparationItemsContainer::OnOrientationChanged() {
  for (const base::Ref<EventPreparationItem>& item : _items) {
    if (item) item->CalculateSizeDelta();
  }
}

// No list gives nullopt, while a list that names no lighting gives an empty vector. Ids without a
// lighting are expected, since item ids come in the same list, and are skipped.
std::optional<EventPreparationItemsContainer::Lightings> EventPreparationItemsContainer::GetLighting(
    const Ids& ids) const {
  if (!ids) return std::nullopt;
  Lightings found;
  for (const std::string& id : *ids) {
    const auto lighting =
        std::ranges::find_if(_lightingSettings, [&](const auto& entry) { return entry && entry->Id() == id; });
    if (lighting != _lightingSettings.end()) found.push_back(*lighting);
  }
  return found;
}

std::shared_ptr<EventPreparationLightingSettings> EventPreparationItemsContainer::GetCurrentLighting() const {
  std::shared_ptr<EventPreparationLightingSettings> top;
  for (const auto& lighting : _currentLightingList) {
    // Strictly greater, so of the indexes 3, 7, 7 the first 7 stays on top.
    if (!top || lighting->SortingIndex() > top->SortingIndex()) top = lighting;
  }
  return top;
}

// An item at the lighting's own index is not lit: under a top of 5, index 4 is tinted and index 5
// is not.
bool EventPreparationItemsContainer::IsLit(const EventPreparationItem& item,
                                           const EventPreparationLightingSettings* top) const {
  return top && item.Settings().SortingIndex() < top->SortingIndex();
}

void EventPreparationItemsContainer::ShowLighting(const Ids& ids) {
  // Replaces the list instead of adding to it, so missing ids, or ids without a lighting, switch
  // all lighting off.
  _currentLightingList = GetLighting(ids).value_or(Lightings());
  ShowLighting();
}

void EventPreparationItemsContainer::ShowLighting() {
  const auto top = GetCurrentLighting();
  for (const base::Ref<EventPreparationItem>& item : _items) {
    if (item) item->SetMaterial(IsLit(*item, top.get()) ? _currentLightingMaterial : nullptr);
  }
  if (!top) {
    _field->SetMaterial(nullptr);
    return;
  }
  _field->SetMaterial(_currentLightingMaterial);
  EventPreparationEffectsHelper::SetColor(_currentLightingMaterial, top->Color(), kClear, top->Type());
}

void EventPreparationItemsContainer::HideLighting(const Ids& ids) {
  for (const auto& lighting : GetLighting(ids).value_or(Lightings())) std::erase(_currentLightingList, lighting);
  ShowLighting();
}

std::optional<engine::Tween> EventPreparationItemsContainer::GetShowLightingTween(const Ids& ids, bool isOldAnimation) {
  const std::optional<Lightings> lightings = GetLighting(ids);
  if (!lightings || lightings->empty()) return std::nullopt;
  for (const auto& lighting : *lightings) {
    // A lighting already on is not added twice, but a tween is still returned for it.
    if (std::ranges::find(_currentLightingList, lighting) == _currentLightingList.end()) {
      _currentLightingList.push_back(lighting);
    }
  }
  return GetLightingTween(isOldAnimation);
}

std::optional<engine::Tween> EventPreparationItemsContainer::GetHideLightingTween(const Ids& ids, bool isOldAnimation) {
  const std::optional<Lightings> lightings = GetLighting(ids);
  if (!lightings || lightings->empty()) return std::nullopt;
  for (const auto& lighting : *lightings) std::erase(_currentLightingList, lighting);
  return GetLightingTween(isOldAnimation);
}

// Leads to the colours of the top lighting, which is fixed when the tween is built: a later change
// to the list does not alter where this tween ends.
engine::Tween EventPreparationItemsContainer::GetLightingTween(bool isOldAnimation) {
  const float duration = isOldAnimation ? 1.0f : 0.5f;
  const auto top = GetCurrentLighting();
  engine::Sequence sequence(*this);
  const auto colorTween = [&](const base::Ref<engine::Material>& material, engine::Color color,
                              LightingOverlayType type) {
    return *EventPreparationEffectsHelper::GetColorTween(material, color, kClear, type, duration,
                                                         engine::Ease::OutSine);
  };

  // No lighting is left. The wait applies whatever the flag, so the tint is gone after 2 s in the
  // old animation and after 1.5 s otherwise. The materials are taken off on completion, since
  // doing it earlier would cut the fade short.
  if (!top) {
    sequence.Wait(kLightingDelay);
    sequence.Append(colorTween(_currentLightingMaterial, kClear, LightingOverlayType::Multiply));
    sequence.OnComplete(*this, [this] {
      for (const base::Ref<EventPreparationItem>& item : _items) {
        if (item) item->SetMaterial(nullptr);
      }
      _field->SetMaterial(nullptr);
    });
    return sequence;
  }

  // Three materials are needed because items start from different tints. `fading` takes items that
  // were lit and now lie above the top down to clear. `rising` brings up, from a fresh material,
  // items that were not lit. The current material goes straight from the old colour to the new one
  // for the field and the items that stay lit.
  const base::Ref<engine::Material> fading = CopyWithShader(*_currentLightingMaterial);
  const base::Ref<engine::Material> rising = NewLightingMaterial();
  if (isOldAnimation) sequence.Wait(kLightingDelay);
  const int topIndex = top->SortingIndex();
  sequence.Call([this, fading, rising, topIndex] {
    _field->SetMaterial(_currentLightingMaterial);
    for (const base::Ref<EventPreparationItem>& item : _items) {
      if (!item) continue;
      // When the top goes from 5 to 8, an item at 3 keeps the current material and one at 6 gets
      // `rising`. When it goes back to 5, the item at 6 gets `fading`.
      const bool isCurrent = item->Material() == _currentLightingMaterial;
      if (item->Settings().SortingIndex() > topIndex) {
        item->SetMaterial(isCurrent ? fading : nullptr);
      } else if (!isCurrent) {
        item->SetMaterial(rising);
      }
    }
  });
  sequence.Append(colorTween(fading, kClear, LightingOverlayType::Multiply));
  sequence.Join(colorTween(rising, top->Color(), top->Type()));
  sequence.Join(colorTween(_currentLightingMaterial, top->Color(), top->Type()));
  // By now `rising` and the current material have reached the same colour, so the swap does not
  // show, and later changes reach the lit items through one material again.
  sequence.OnComplete(*this, [this, top] {
    for (const base::Ref<EventPreparationItem>& item : _items) {
      if (item) item->SetMaterial(IsLit(*item, top.get()) ? _currentLightingMaterial : nullptr);
    }
  });
  return sequence;
}

}  // namespace tessaly::preparation_event
