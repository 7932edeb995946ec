#pragma once

#include <string>
#include <vector>

#include "engine/assets/lazy.h"
#include "engine/scene/asset.h"
#include "presentation/themes/theme_setting.h"

namespace tessaly::ui {

/// A feature's look for each of the application's themes: the settings of the theme by that name, or else of the
/// first one marked as default. Registered through `FeatureRegistrations::AddThemes`, it follows every theme switch.
/// A pair gives its settings as `theme`, made with the list, or as `reference`, made only once its theme is chosen.
///
///     type: FeatureThemes
///     themes:
///       - {key: day, isDefault: true, theme: events/preparation/theme_day}
///       - {key: night, reference: events/preparation/theme_night}
class FeatureThemes final : public engine::DataAsset, public presentation::IThemeProvider {
 public:
  struct ThemePair {
    std::string Key;
    bool IsDefault = false;
    base::Ref<presentation::ThemeStringKeysSetting> Theme;
    engine::Lazy<presentation::ThemeStringKeysSetting> Reference;

    void Describe(base::Fields& fields);
    /// `Theme`, or else what `Reference` names, made now.
    base::Ref<presentation::ThemeStringKeysSetting> Settings() const { return Theme ? Theme : Reference.Get(); }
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
