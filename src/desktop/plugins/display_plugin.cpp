// The measures of the display, from the device profile.

#include "desktop/plugins/common/points.h"
#include "desktop/plugins/plugins.h"
#include "engine/native/native_classes.h"

namespace tessaly::desktop {

void InstallDisplayPlugin() {
  const auto utils = engine::RegisterNativeClass("com.zorvane.core.CoreEngineUtils");
  // The profile is read at each call, not once at installation.
  utils->Define("GetStatusBarHeight", [] { return PointsToPixels(engine::Device::Profile().topInset); });
  // Rounds as the banner's height does: at a scale of 2.5, 3 points are 7.5 and become 8 pixels.
  utils->Define("PointsToPixels", [](int points) { return PointsToPixels(static_cast<float>(points)); });

  const auto helper = engine::RegisterNativeClass("com.zorvane.DeviceHelper");
  helper->Define("getNativeScale", [] { return engine::Device::Profile().scale; });
}

}  // namespace tessaly::desktop
