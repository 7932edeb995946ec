#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/math/color.h"
#include "engine/scene/asset.h"

// The data assets that arrive inside an event's packs.

namespace tessaly::engine {
class Sprite;
}
namespace tessaly::ui {
class UiSceneSettingsBase;
}

namespace tessaly::liveops {

/// A theme of the pack: its name and the theme settings asset's name in the pack.
struct ThemeData {
  std::string ThemeName;
  std::string ThemePath;

  void Describe(base::Fields& fields);
};

/// The path of the first theme whose name equals `themeName` ignoring case, or none.
std::optional<std::string> FindThemePath(const std::vector<ThemeData>& themes, std::string_view themeName);

/// The start-screen banner of an event: in a banner pack of its own or, for an internal banner, in the resource pack.
class LiveOpsBannerData final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  /// The name of the banner's view template in the pack: the tablet one on tablets.
  const std::string& GetBannerPath(bool isTablet) const { return isTablet ? _bannerTablet : _bannerPhone; }
  std::optional<std::string> GetThemeSettingsPath(std::string_view themeName) const {
    return FindThemePath(_themeSettings, themeName);
  }

 private:
  std::string _bannerPhone;
  std::string _bannerTablet;
  std::vector<ThemeData> _themeSettings;
};

struct QualityAward {
  std::int32_t Quality = 0;
  base::Ref<engine::Sprite> Sprite;

  void Describe(base::Fields& fields);
};

/// The event's own screens and looks, inside its resource pack.
class LiveOpsBundleData final : public engine::DataAsset {
 public:
  /// The windows the module's windows manager is initialised with.
  base::Ref<ui::UiSceneSettingsBase> UiScreenSettings;
  engine::Color EventTopColor;
  engine::Color EventBottomColor;

  void Describe(base::Fields& fields) override;

  const std::vector<QualityAward>& GetCustomAwards() const { return _qualityAwards; }
  std::optional<std::string> GetThemeSettingsPath(std::string_view themeName) const {
    return FindThemePath(_themeSettings, themeName);
  }

 private:
  std::vector<QualityAward> _qualityAwards;
  std::vector<ThemeData> _themeSettings;
};

}  // namespace tessaly::liveops
