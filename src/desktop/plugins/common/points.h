#pragma once

#include <cmath>

#include "engine/device/device.h"

namespace tessaly::desktop {

/// On the simulated device's screen, to the nearest pixel.
inline int PointsToPixels(float points) {
  return static_cast<int>(std::lround(points * engine::Device::Profile().scale));
}

}  // namespace tessaly::desktop
