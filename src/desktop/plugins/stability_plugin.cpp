// Stability: the free space of the data folder, asked for on any thread.

#include "base/files.h"
#include "desktop/plugins/plugins.h"
#include "engine/device/device.h"
#include "engine/native/native_classes.h"

namespace tessaly::desktop {

void InstallStabilityPlugin() {
  const auto plugin = engine::RegisterNativeClass("com.zorvane.stability.engine.StabilityPlugin");
  plugin->Define("GetAvailableDiskMemoryBytes", [] { return base::FreeSpace(engine::Device::DataFolder()); });
}

}  // namespace tessaly::desktop
