#pragma once

#include "core/screen/status_bar_style.h"
#include "presentation/themes/theme_setting.h"

namespace tessaly::presentation {

/// One theme. Its modules' settings are asked in order, and then its common entries.
class ThemeSettings final : public engine::DataAsset, public IThemeSource {
 public:
  std::string ThemeName;
  core::StatusBarStyle DefaultStatusBarStyle = core::StatusBarStyle::Default;
  core::StatusBarStyle AlternativeStatusBarStyle = core::StatusBarStyle::Default;
  std::vector<ThemeDataColor> CommonColors;
  std::vector<ThemeDataSprite> CommonSprites;
  std::vector<base::Ref<AbstractThemeSettingBase>> Settings;

  void Describe(base::Fields& fields) override;

  std::optional<engine::Color> GetColor(std::string_view key) const override;
  std::optional<ThemeSprite> GetSpriteExtended(std::string_view key) const override;
  std::optional<bool> GetState(std::string_view key) const override;
  core::StatusBarStyle GetStatusBar(bool useDefault) const;
};

/// The themes by index. The default theme stands in for an empty slot and for the keys that another theme lacks; an
/// index outside the list misses everything.
class ThemesCatalog final : public engine::DataAsset {
 public:
  /// The asset name of the game's catalog.
  static constexpr std::string_view kAssetName = "presentation/themes";

  int DefaultThemeIndex = 0;
  std::vector<base::Ref<ThemeSettings>> Themes;

  void Describe(base::Fields& fields) override;

  /// Null for an index outside the list, and when the default's slot is empty too.
  const ThemeSettings* ThemeAt(int index) const;

  std::optional<engine::Color> GetColor(int currentTheme, std::string_view key) const;
  std::optional<ThemeSprite> GetSpriteExtended(int currentTheme, std::string_view key) const;
  std::optional<bool> GetState(int currentTheme, std::string_view key) const;
  std::optional<core::StatusBarStyle> GetStatusBarStyle(int currentTheme, bool useDefault) const;

 private:
  template <class T>
  std::optional<T> GetValue(int currentTheme, ThemeLookup<T> lookup, std::string_view key) const;
};

}  // namespace tessaly::presentation
