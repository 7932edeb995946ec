/*
 * Asks the Android update plug-in, through static calls, whether an update is ready and to install
 * it, and returns its boolean answers unchanged.
 */
#include "platform/metrics/in_app_update.h"

#include "platform/bridge/android_invoker.h"

namespace tessaly::platform {

bool InAppUpdateAndroid::IsUpdateReadyToInstall(std::string_view logTag) const {
  return AndroidInvoker::CallStatic<bool>(AndroidModule::AppUpdatePlugin, "IsUpdateReadyToInstall", logTag);
}

bool InAppUpdateAndroid::TryToInstallUpdate(std::string_view logTag) const {
  return AndroidInvoker::CallStatic<bool>(AndroidModule::AppUpdatePlugin, "InstallUpdate", logTag);
}

}  // namespace tessaly::platform
