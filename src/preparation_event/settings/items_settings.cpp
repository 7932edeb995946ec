/*
 * Reads the event's items and lighting entries and checks them before use. Entries check their own
 * values, while the list checks for clashes between entries, and a second `IsDataValid` checks ids
 * against another settings asset. Errors are collected rather than stopping at the first, and
 * their codes carry the indexes of the entries concerned. The lookups at the end go by id, which
 * is why ids must be unique.
 */
#include "preparation_event/settings/items_settings.h"

#include <algorithm>

#include "base/fields.h"
#include "preparation_event/helpers/error_list.h"

namespace tessaly::preparation_event {

void EventPreparationItemSettings::Describe(base::Fields& fields) {
  fields.Optional("id", _id);
  fields.Optional("sprite", _sprite);
  fields.Optional("color", _color);
  fields.Optional("position", _position);
  fields.Optional("originalSize", _originalSize);
  fields.Optional("sortingIndex", _sortingIndex);
  fields.Optional("animationType", _animationType);
  fields.Optional("sizeType", _sizeType);
}

bool EventPreparationItemSettings::IsDataValid(std::string& error) const {
  ErrorList errors;
  if (_id.empty()) errors.Add("id_null");
  if (_position.x < 0) errors.Add("pos_x_negative");
  if (_position.y < 0) errors.Add("pos_y_negative");
  return errors.Finish(error);
}

void EventPreparationLightingSettings::Describe(base::Fields& fields) {
  fields.Optional("id", _id);
  fields.Optional("type", _type);
  fields.Optional("color", _color);
  fields.Optional("sortingIndex", _sortingIndex);
}

bool EventPreparationLightingSettings::IsDataValid(std::string& error) const {
  // The bare "id" becomes part of the list's code: entry 0 without an id is reported as
  // "lighting_0_id".
  error = _id.empty() ? "id" : "";
  return !_id.empty();
}

void EventPreparationItemsSettings::Describe(base::Fields& fields) {
  fields.Optional("items", _items);
  fields.Optional("lighting", _lighting);
}

// A missing or empty list passes, as there is nothing to draw; a null entry fails like an item
// without a sprite.
bool EventPreparationItemsSettings::HasSprites() const {
  if (!_items) return true;
  return std::ranges::all_of(*_items, [](const auto& item) { return item && item->Sprite(); });
}

bool EventPreparationItemsSettings::IsDataValid(std::string& error) const {
  ErrorList errors;
  if (!_items) {
    errors.Add("items_null");
    // Without items the check ends here, so lighting entries are not looked at.
    return errors.Finish(error);
  }
  if (_items->empty()) {
    errors.Add("items_empty");
    return errors.Finish(error);
  }
  const ItemSettingsList& items = *_items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::string own;
    if (!items[i]) {
      errors.Add("item_{0}_null", i);
    } else if (!items[i]->IsDataValid(own)) {
      // An item that fails its own check is not compared as the left side of a pair. One at index
      // 2 without an id gives "item_2_id_null".
      errors.Add("item_{0}_{1}", i, own);
    } else {
      // Starting after `i` reports a pair once, under the lower index: ids a, b, a give
      // "item_0_same_2_id".
      for (std::size_t j = i + 1; j < items.size(); ++j) {
        if (items[j] && items[j]->Id() == items[i]->Id()) errors.Add("item_{0}_same_{1}_id", i, j);
      }
      if (_lighting) {
        for (std::size_t j = 0; j < _lighting->size(); ++j) {
          const auto& lighting = (*_lighting)[j];
          // Null lighting entries are reported by the loop below, once instead of once per item.
          if (!lighting) continue;
          if (lighting->Id() == items[i]->Id()) errors.Add("item_{0}_same_lighting_{1}_id", i, j);
          // An item and a lighting entry may not share a sorting index. Two items may: their
          // indexes are not compared.
          if (lighting->SortingIndex() == items[i]->SortingIndex()) errors.Add("item_{0}_same_lighting_{1}_sort", i, j);
        }
      }
    }
  }
  // Lighting is optional, so a missing list is no error, unlike a missing list of items.
  if (_lighting) {
    const LightingSettingsList& lighting = *_lighting;
    for (std::size_t j = 0; j < lighting.size(); ++j) {
      std::string own;
      if (!lighting[j]) {
        errors.Add("lighting_{0}_null", j);
      } else if (!lighting[j]->IsDataValid(own)) {
        errors.Add("lighting_{0}_{1}", j, own);
      } else {
        for (std::size_t k = j + 1; k < lighting.size(); ++k) {
          if (lighting[k] && lighting[k]->Id() == lighting[j]->Id()) errors.Add("lighting_{0}_same_{1}_id", j, k);
        }
      }
    }
  }
  return errors.Finish(error);
}

bool EventPreparationItemsSettings::IsDataValid(const EventPreparationItemsSettings& settings,
                                                std::string& error) const {
  ErrorList errors;
  static const ItemSettingsList kNoItems;
  static const LightingSettingsList kNoLighting;
  const ItemSettingsList& ownItems = _items ? *_items : kNoItems;
  const LightingSettingsList& ownLighting = _lighting ? *_lighting : kNoLighting;
  const ItemSettingsList& otherItems = settings._items ? *settings._items : kNoItems;
  const LightingSettingsList& otherLighting = settings._lighting ? *settings._lighting : kNoLighting;
  // In the codes {0} is the entry's index in this asset and {1} the index in the other one. Only
  // ids are compared; null entries are skipped, since each asset's own check reports them.
  const auto compare = [&](const std::string& id, std::size_t i, std::string_view sameItem,
                           std::string_view sameLighting) {
    for (std::size_t j = 0; j < otherItems.size(); ++j) {
      if (otherItems[j] && otherItems[j]->Id() == id) errors.Add(sameItem, i, j);
    }
    for (std::size_t j = 0; j < otherLighting.size(); ++j) {
      if (otherLighting[j] && otherLighting[j]->Id() == id) errors.Add(sameLighting, i, j);
    }
  };
  for (std::size_t i = 0; i < ownItems.size(); ++i) {
    if (ownItems[i]) compare(ownItems[i]->Id(), i, "item_{0}_same_{1}_id", "item_{0}_same_lighting_{1}_id");
  }
  for (std::size_t i = 0; i < ownLighting.size(); ++i) {
    if (ownLighting[i]) {
      compare(ownLighting[i]->Id(), i, "lighting_{0}_same_item_{1}_id", "lighting_{0}_same_{1}_id");
    }
  }
  return errors.Finish(error);
}

// The first match wins. The pointer is borrowed from the list, so it must not outlive the item
// there.
const EventPreparationItemSettings* EventPreparationItemsSettings::FindItem(const std::string& id) const {
  if (!_items) return nullptr;
  for (const auto& item : *_items) {
    if (item && item->Id() == id) return item.get();
  }
  return nullptr;
}

bool EventPreparationItemsSettings::HasLighting(const std::string& id) const {
  return _lighting && std::ranges::any_of(*_lighting, [&](const auto& entry) { return entry && entry->Id() == id; });
}

}  // namespace tessaly::preparation_event
