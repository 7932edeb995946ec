/*
 * Holds the keyed entries of a theme and looks one up by its key. Describe chooses the data layout
 * by the value's type at compile time.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "base/fields.h"
#include "presentation/themes/theme_source.h"

namespace tessaly::presentation {

/// One keyed value of a theme.
template <class T>
struct ThemeData {
  std::string Key;
  T Value{};

  void Describe(base::Fields& fields) {
    fields.Required("key", Key);
    // A sprite's two parts are read as fields of the entry itself, and both may be absent; other
    // types must give a value.
    if constexpr (std::is_same_v<T, ThemeSprite>) {
      fields.Optional("value", Value.sprite);
      fields.Optional("ppuMultiplier", Value.ppuMultiplier);
    } else {
      fields.Required("value", Value);
    }
  }
};

using ThemeDataColor = ThemeData<engine::Color>;
using ThemeDataSprite = ThemeData<ThemeSprite>;
using ThemeDataBool = ThemeData<bool>;

/// The value of the first entry with that key.
template <class T>
std::optional<T> FindThemeValue(const std::vector<ThemeData<T>>& entries, std::string_view key) {
  // The scan is linear and stops at the first match, so a later duplicate key is ignored.
  const auto entry = std::ranges::find(entries, key, &ThemeData<T>::Key);
  return entry == entries.end() ? std::nullopt : std::optional(entry->Value);
}

}  // namespace tessaly::presentation
