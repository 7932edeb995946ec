/*
 * Chooses one settings object at each theme switch and answers lookups from it, or with an empty
 * optional while none is chosen.
 */
#include "ui/feature_data/feature_themes.h"

#include <algorithm>

namespace tessaly::ui {

void FeatureThemes::ThemePair::Describe(base::Fields& fields) {
  fields.Required("key", Key);
  fields.Optional("isDefault", IsDefault);
  fields.Optional("theme", Theme);
  fields.Optional("reference", Reference);
}

void FeatureThemes::Describe(base::Fields& fields) {
  fields.Optional("themes", _themes);
}

void FeatureThemes::SetTheme(const std::string& themeName) {
  auto pair = std::ranges::find(_themes, themeName, &ThemePair::Key);
  // With `day` as the default beside `night`, "night" takes its own pair and "dusk" falls back to
  // `day`. Only a missing key falls back: a pair that matches but yields no settings leaves
  // `_current` empty.
  if (pair == _themes.end()) pair = std::ranges::find(_themes, true, &ThemePair::IsDefault);
  _current = pair == _themes.end() ? nullptr : pair->Settings();
}

std::optional<engine::Color> FeatureThemes::GetColor(std::string_view key) const {
  return _current ? _current->GetColor(key) : std::nullopt;
}

std::optional<presentation::ThemeSprite> FeatureThemes::GetSpriteExtended(std::string_view key) const {
  return _current ? _current->GetSpriteExtended(key) : std::nullopt;
}

std::optional<bool> FeatureThemes::GetState(std::string_view key) const {
  return _current ? _current->GetState(key) : std::nullopt;
}

}  // namespace tessaly::ui
