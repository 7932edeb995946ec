// In-app update: there never is one.

#include "desktop/plugins/plugins.h"
#include "engine/native/native_classes.h"

namespace tessaly::desktop {

void InstallAppUpdatePlugin() {
  const auto plugin = engine::RegisterNativeClass("com.zorvane.appupdate.engine.AppUpdatePlugin");
  plugin->Define("IsUpdateReadyToInstall", [] { return false; });
  plugin->Define("InstallUpdate", [] { return false; });
}

}  // namespace tessaly::desktop
