/*
 * Sets the device's orientation lock by device class, an empty value leaving the rotation free.
 */
#include "shell/boot/orientation_utils.h"

#include "core/screen/screen_utils.h"
#include "engine/device/device.h"

namespace tessaly::shell {

void OrientationUtils::CalculateOrientation(bool autorotate) {
  using namespace engine;
  if (!core::ScreenUtils::IsTablet()) return Device::SetOrientationLock(ScreenOrientation::Portrait);
  // Without autorotate the orientation is read once, now: a tablet held in landscape stays in
  // landscape when turned.
  Device::SetOrientationLock(autorotate ? std::nullopt : std::optional(Device::Orientation()));
}

}  // namespace tessaly::shell
