#include "presentation/themes/theme_setting.h"

namespace tessaly::presentation {
namespace {

/// Of two entries with one key the first counts, as it does in a plain list.
template <class T>
std::optional<T> FindIndexed(const std::vector<ThemeData<T>>& entries, std::unordered_map<std::string, T>& index,
                             std::string_view key) {
  if (index.empty()) {
    for (const auto& entry : entries) index.emplace(entry.Key, entry.Value);
  }
  const auto found = index.find(std::string(key));
  return found == index.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

void ThemeStringKeysSetting::Describe(base::Fields& fields) {
  fields.Optional("settingName", _settingName);
  fields.Optional("colors", _colors);
  fields.Optional("sprites", _sprites);
  fields.Optional("states", _states);
}

std::optional<engine::Color> ThemeStringKeysSetting::GetColor(std::string_view key) const {
  return FindThemeValue(_colors, key);
}

std::optional<ThemeSprite> ThemeStringKeysSetting::GetSpriteExtended(std::string_view key) const {
  return FindThemeValue(_sprites, key);
}

std::optional<bool> ThemeStringKeysSetting::GetState(std::string_view key) const {
  return FindThemeValue(_states, key);
}

void AbstractThemeSettingEnumBased::Describe(base::Fields& fields) {
  fields.Optional("colors", _colors);
  fields.Optional("sprites", _sprites);
}

std::optional<engine::Color> AbstractThemeSettingEnumBased::GetColor(std::string_view key) const {
  return FindIndexed(_colors, _colorsPerKey, key);
}

std::optional<ThemeSprite> AbstractThemeSettingEnumBased::GetSpriteExtended(std::string_view key) const {
  return FindIndexed(_sprites, _spritesPerKey, key);
}

}  // namespace tessaly::presentation
