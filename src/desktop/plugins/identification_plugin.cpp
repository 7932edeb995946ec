// Identifiers: made once and kept in the data folder.

#include "desktop/plugins/common/installation.h"
#include "desktop/plugins/plugins.h"
#include "engine/native/native_classes.h"
#include "engine/scene/application.h"

namespace tessaly::desktop {

void InstallIdentificationPlugin() {
  const auto plugin = engine::RegisterNativeClass("com.zorvane.identification.engine.IdentificationPlugin");
  Installation& installation = engine::System<Installation>();
  plugin->Define("GetZuid", [&installation] { return installation.Zuid(); });
  plugin->Define("SetZuid", [&installation](const std::string& zuid) { installation.SetZuid(zuid); });
  plugin->Define("GetZorAppId", [&installation] { return installation.AppId(); });
  plugin->Define("GetInstallationId", [&installation] { return installation.InstallationId(); });
  // What a phone answers when its owner has opted out of tracking.
  plugin->Define("GetAdvertisingId", [] { return "00000000-0000-0000-0000-000000000000"; });
}

}  // namespace tessaly::desktop
