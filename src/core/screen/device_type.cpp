/*
 * Sorts devices into phone classes and tablets by aspect ratio, together with physical size or
 * model name.
 */
#include "core/screen/device_type.h"

#include "base/strings.h"
#include "core/extensions/enums.h"
#include "core/screen/screen_utils.h"
#include "engine/device/device.h"

namespace tessaly::core {

namespace {

constexpr float kTabletAspect = 1.5f;
constexpr float kTabletInches = 7.8f;

// A 16:9 screen has about 1.7778, just under the second limit, so it gives `Phone5`; 2.0 gives
// `PhoneX`.
TypeOfMobileDevice PhoneOfAspect(float aspect) {
  if (aspect > 1.9f) return TypeOfMobileDevice::PhoneX;
  return aspect > 1.778 ? TypeOfMobileDevice::Phone : TypeOfMobileDevice::Phone5;
}

}  // namespace

TypeOfMobileDevice DeviceTypeDetectorCommon::GetDeviceType(float aspect) const {
  const float dpi = engine::Device::Dpi();
  // A density of 0 counts as large, which also avoids the division. Otherwise the diagonal
  // decides: 1080 by 1920 pixels at 400 dpi is about 5.5 inches, below the limit.
  const bool isLarge = dpi == 0 || engine::Device::ScreenSize().Length() / dpi >= kTabletInches;
  return aspect <= kTabletAspect || isLarge ? TypeOfMobileDevice::Tablet : PhoneOfAspect(aspect);
}

TypeOfMobileDevice DeviceTypeDetectorIos::GetDeviceType(float aspect) const {
  return base::Contains(engine::Device::Model(), "iPad") ? TypeOfMobileDevice::Tablet : PhoneOfAspect(aspect);
}

bool DeviceTypeProvider::IsTablet() const {
  return HasFlag(ScreenUtils::DeviceType(), TypeOfMobileDevice::Tablet);
}

}  // namespace tessaly::core
