#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "presentation/themes/theme_setting.h"

namespace tessaly::ui {

/// A feature's look for each of the application's themes: the settings of the theme by that name, or else of the
/// first one marked as default. Registered through `FeatureRegistrations::AddThemes`, it follows every theme switch.
///
///     type: FeatureThemes
///     themes:
///       - {key: day, isDefault: true, theme: events/preparation/theme_day}
///       - {key: night, theme: events/preparation/theme_night}
class FeatureThemes final : public engine::DataAsset, public presentation::IThemeProvider {
 public:
  struct ThemePair {
    std::string Key;
    bool IsDefault = false;
    base::Ref<presentation::ThemeStringKeysSetting> Theme;

    void Describe(base::Fields& fields);
  };

  void Describe(base::Fields& fields) override;

  /// The first pair with exactly that key wins.
  void SetTheme(const std::string& themeName);
  /// Empty before the first `SetTheme`, and when no pair fits.
  const base::Ref<presentation::ThemeStringKeysSetting>& Current() const { return _current; }

  void ThemeChanged(const std::string& themeName) override { SetTheme(themeName); }
  std::optional<engine::Color> GetColor(std::string_view key) const override;
  std::optional<presentation::ThemeSprite> GetSpriteExtended(std::string_view key) const override;
  std::optional<bool> GetState(std::string_view key) const override;

 private:
  std::vector<ThemePair> _themes;
  base::Ref<presentation::ThemeStringKeysSetting> _current;
};

}  // namespace tessaly::ui
