/*
 * Reads the size entries per device and picks one by device kind and orientation bits.
 */
#include "liveops/postcard/postcard_screen_settings.h"

#include "base/fields.h"

namespace tessaly::liveops {

void PostcardScreenSettings::DeviceSetting::Describe(base::Fields& fields) {
  fields.Optional("IsTablet", IsTablet);
  fields.Optional("Orientation", Orientation);
  fields.Optional("PostcardSize", PostcardSize);
  fields.Optional("ButtonsPositionPercent", ButtonsPositionPercent);
}

void PostcardScreenSettings::Describe(base::Fields& fields) {
  fields.Optional("settings", _settings);
}

std::optional<PostcardScreenSettings::DeviceSetting> PostcardScreenSettings::GetSettings(
    bool isTablet, ui::ZorScreenOrientation orientation) const {
  const int wanted = static_cast<int>(orientation);
  for (const DeviceSetting& setting : _settings) {
    // An entry must hold all the wanted bits: 01 doesn't answer for 11, but 11 answers for 01. The
    // first match wins, so narrow entries belong before broad ones.
    if (setting.IsTablet == isTablet && (static_cast<int>(setting.Orientation) & wanted) == wanted) return setting;
  }
  return std::nullopt;
}

}  // namespace tessaly::liveops
