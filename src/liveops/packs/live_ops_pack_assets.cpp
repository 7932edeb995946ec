#include "liveops/packs/live_ops_pack_assets.h"

#include <algorithm>

#include "base/strings.h"
#include "engine/drawing/sprite.h"
#include "ui/catalogs/ui_scene_settings_base.h"

namespace tessaly::liveops {

void ThemeData::Describe(base::Fields& fields) {
  fields.Required("ThemeName", ThemeName);
  fields.Required("ThemePath", ThemePath);
}

std::optional<std::string> FindThemePath(const std::vector<ThemeData>& themes, std::string_view themeName) {
  const auto found = std::ranges::find_if(
      themes, [themeName](const ThemeData& theme) { return base::EqualsIgnoreCase(theme.ThemeName, themeName); });
  return found == themes.end() ? std::nullopt : std::optional(found->ThemePath);
}

void LiveOpsBannerData::Describe(base::Fields& fields) {
  fields.Required("bannerPhone", _bannerPhone);
  fields.Required("bannerTablet", _bannerTablet);
  fields.Optional("themeSettings", _themeSettings);
}

void QualityAward::Describe(base::Fields& fields) {
  fields.Required("Quality", Quality);
  fields.Required("Sprite", Sprite);
}

void LiveOpsBundleData::Describe(base::Fields& fields) {
  fields.Optional("UiScreenSettings", UiScreenSettings);
  fields.Optional("EventTopColor", EventTopColor);
  fields.Optional("EventBottomColor", EventBottomColor);
  fields.Optional("qualityAwards", _qualityAwards);
  fields.Optional("themeSettings", _themeSettings);
}

}  // namespace tessaly::liveops
