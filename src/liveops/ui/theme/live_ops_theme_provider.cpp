/*
 * Loads up to two theme settings from the current event's packs and answers theme lookups from
 * them. The Add methods pass the game's theme name to the Set methods, which go from controller to
 * event to path to pack and return without a change at the first one absent. Lookups run through
 * `Ask`, which reads the same two references that `ThemeChanged` drops and loads anew.
 */
#include "liveops/ui/theme/live_ops_theme_provider.h"

#include "base/strings.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/packs/live_ops_pack_assets.h"
#include "liveops/packs/live_ops_resource_manager.h"
#include "presentation/themes/theme_manager.h"
#include "presentation/themes/theme_setting.h"

namespace tessaly::liveops {
namespace {

// A null setting is for no theme, so a first load always goes through. Case is ignored: "Dark" and
// "dark" are one theme and cause no second load.
bool IsFor(const base::Ref<presentation::ThemeStringKeysSetting>& setting, const std::string& themeName) {
  return setting && base::EqualsIgnoreCase(setting->SettingName(), themeName);
}

}  // namespace

void LiveOpsThemeProvider::AddEventSettings() {
  SetEventSettings(presentation::ThemeManager::ThemeName().value_or(""));
}

void LiveOpsThemeProvider::AddBannerSettings() {
  SetBannerSettings(presentation::ThemeManager::ThemeName().value_or(""));
}

void LiveOpsThemeProvider::SetEventSettings(const std::string& themeName) {
  if (IsFor(_settingsEvent, themeName) || !_controller) return;
  const LiveOpsEvent* event = _controller->CurrentEvent();
  if (!event || !event->BundleData || !event->Config().resource_pack) return;
  const std::optional<std::string> path = event->BundleData->GetThemeSettingsPath(themeName);
  if (!path || path->empty()) return;
  _settingsEvent = _controller->ResourceManager()->LoadResource<presentation::ThemeStringKeysSetting>(
      *path, event->Config().resource_pack->id, LiveOpsResourceType::ResourcePack);
}

void LiveOpsThemeProvider::SetBannerSettings(const std::string& themeName) {
  if (IsFor(_settingsBanner, themeName) || !_controller) return;
  const LiveOpsEvent* event = _controller->CurrentEvent();
  if (!event || !event->BannerData) return;
  const std::optional<std::string> path = event->BannerData->GetThemeSettingsPath(themeName);
  if (!path || path->empty()) return;
  // An internal banner is loaded from the event's resource pack, another from the banner pack. The
  // resource type passed below makes the same choice and has to stay in step with this one, as id
  // and type together name the pack.
  const auto& pack = event->IsInternalBanner() ? event->Config().resource_pack : event->Config().banner_pack;
  if (!pack) return;
  _settingsBanner = _controller->ResourceManager()->LoadResource<presentation::ThemeStringKeysSetting>(
      *path, pack->id, event->IsInternalBanner() ? LiveOpsResourceType::ResourcePack : LiveOpsResourceType::Banner);
}

void LiveOpsThemeProvider::UnloadCurrent() {
  _settingsEvent = nullptr;
  _settingsBanner = nullptr;
}

bool LiveOpsThemeProvider::IsEventSettingsExists(bool /*withWarning*/) const {
  return static_cast<bool>(_settingsEvent);
}

bool LiveOpsThemeProvider::IsBannerSettingsExists(bool /*withWarning*/) const {
  return static_cast<bool>(_settingsBanner);
}

template <class T>
std::optional<T> LiveOpsThemeProvider::Ask(presentation::ThemeLookup<T> lookup, std::string_view key) const {
  if (_settingsEvent) {
    // Tests whether there is a value, not what it is: a state of false from the event is returned
    // as the answer, and only an absent key goes on to the banner.
    if (auto value = (_settingsEvent.Get()->*lookup)(key)) return value;
  }
  if (_settingsBanner) return (_settingsBanner.Get()->*lookup)(key);
  return std::nullopt;
}

std::optional<engine::Color> LiveOpsThemeProvider::GetColor(std::string_view key) const {
  return Ask<engine::Color>(&IThemeSource::GetColor, key);
}

std::optional<presentation::ThemeSprite> LiveOpsThemeProvider::GetSpriteExtended(std::string_view key) const {
  return Ask<presentation::ThemeSprite>(&IThemeSource::GetSpriteExtended, key);
}

std::optional<bool> LiveOpsThemeProvider::GetState(std::string_view key) const {
  return Ask<bool>(&IThemeSource::GetState, key);
}

void LiveOpsThemeProvider::ThemeChanged(const std::string& themeName) {
  // Both flags are read before `UnloadCurrent`, which clears the references they are taken from.
  // Only what was loaded before the switch is loaded again.
  const bool hadEvent = IsEventSettingsExists(false);
  const bool hadBanner = IsBannerSettingsExists(false);
  // Without this, a pack that has no setting for the new theme would go on showing the old
  // theme's, since the Set methods keep what is loaded when they find no path.
  UnloadCurrent();
  if (hadBanner) SetBannerSettings(themeName);
  if (hadEvent) SetEventSettings(themeName);
}

}  // namespace tessaly::liveops
