#include "presentation/themes/themes_catalog.h"

namespace tessaly::presentation {

void ThemeSettings::Describe(base::Fields& fields) {
  fields.Required("themeName", ThemeName);
  fields.Optional("defaultStatusBarStyle", DefaultStatusBarStyle);
  fields.Optional("alternativeStatusBarStyle", AlternativeStatusBarStyle);
  fields.Optional("commonColors", CommonColors);
  fields.Optional("commonSprites", CommonSprites);
  fields.Optional("settings", Settings);
}

std::optional<engine::Color> ThemeSettings::GetColor(std::string_view key) const {
  const auto color = AskInOrder(Settings, &IThemeSource::GetColor, key);
  return color ? color : FindThemeValue(CommonColors, key);
}

std::optional<ThemeSprite> ThemeSettings::GetSpriteExtended(std::string_view key) const {
  const auto sprite = AskInOrder(Settings, &IThemeSource::GetSpriteExtended, key);
  return sprite ? sprite : FindThemeValue(CommonSprites, key);
}

std::optional<bool> ThemeSettings::GetState(std::string_view key) const {
  return AskInOrder(Settings, &IThemeSource::GetState, key);
}

core::StatusBarStyle ThemeSettings::GetStatusBar(bool useDefault) const {
  return useDefault ? DefaultStatusBarStyle : AlternativeStatusBarStyle;
}

void ThemesCatalog::Describe(base::Fields& fields) {
  fields.Optional("defaultThemeIndex", DefaultThemeIndex);
  fields.Required("themes", Themes);
}

const ThemeSettings* ThemesCatalog::ThemeAt(int index) const {
  if (index < 0 || index >= std::ssize(Themes)) return nullptr;
  return Themes[index] || index == DefaultThemeIndex ? Themes[index].Get() : ThemeAt(DefaultThemeIndex);
}

template <class T>
std::optional<T> ThemesCatalog::GetValue(int currentTheme, ThemeLookup<T> lookup, std::string_view key) const {
  const ThemeSettings* theme = ThemeAt(currentTheme);
  if (!theme) return std::nullopt;
  if (auto value = (theme->*lookup)(key)) return value;

  const ThemeSettings* fallback = ThemeAt(DefaultThemeIndex);
  return fallback && fallback != theme ? (fallback->*lookup)(key) : std::nullopt;
}

std::optional<engine::Color> ThemesCatalog::GetColor(int currentTheme, std::string_view key) const {
  return GetValue(currentTheme, &IThemeSource::GetColor, key);
}

std::optional<ThemeSprite> ThemesCatalog::GetSpriteExtended(int currentTheme, std::string_view key) const {
  return GetValue(currentTheme, &IThemeSource::GetSpriteExtended, key);
}

std::optional<bool> ThemesCatalog::GetState(int currentTheme, std::string_view key) const {
  return GetValue(currentTheme, &IThemeSource::GetState, key);
}

std::optional<core::StatusBarStyle> ThemesCatalog::GetStatusBarStyle(int currentTheme, bool useDefault) const {
  const ThemeSettings* theme = ThemeAt(currentTheme);
  return theme ? std::optional(theme->GetStatusBar(useDefault)) : std::nullopt;
}

}  // namespace tessaly::presentation
