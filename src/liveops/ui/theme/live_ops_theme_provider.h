#pragma once

#include <string>

#include "base/ref.h"
#include "presentation/themes/theme_source.h"

namespace tessaly::presentation {
class ThemeStringKeysSetting;
}

namespace tessaly::liveops {

class LiveOpsController;

/// The current event's own look, asked after the game's theme: the theme settings of its resource pack first, then
/// those of its banner. Each is the pack's setting for the game's current theme, and follows theme switches.
class LiveOpsThemeProvider final : public base::Object, public presentation::IThemeProvider {
 public:
  /// `controller` owns the provider.
  explicit LiveOpsThemeProvider(base::Ref<LiveOpsController> controller) : _controller(std::move(controller)) {}

  /// For the game's current theme, once the event's resources, or its banner, are ready.
  void AddEventSettings();
  void AddBannerSettings();
  /// Loads the pack's setting for `themeName`, unless the one loaded is for that theme already. A pack without one
  /// keeps what was loaded.
  void SetEventSettings(const std::string& themeName);
  void SetBannerSettings(const std::string& themeName);
  /// Forgets both settings; they go with the event's packs.
  void UnloadCurrent();
  bool IsEventSettingsExists(bool withWarning) const;
  bool IsBannerSettingsExists(bool withWarning) const;

  std::optional<engine::Color> GetColor(std::string_view key) const override;
  std::optional<presentation::ThemeSprite> GetSpriteExtended(std::string_view key) const override;
  std::optional<bool> GetState(std::string_view key) const override;
  void ThemeChanged(const std::string& themeName) override;

 private:
  template <class T>
  std::optional<T> Ask(presentation::ThemeLookup<T> lookup, std::string_view key) const;

  base::Ref<LiveOpsController> _controller;
  base::Ref<presentation::ThemeStringKeysSetting> _settingsEvent;
  base::Ref<presentation::ThemeStringKeysSetting> _settingsBanner;
};

}  // namespace tessaly::liveops
