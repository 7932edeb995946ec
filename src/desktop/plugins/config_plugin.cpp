// Remote configuration: one fixed object, served also when offline.

#include "base/json.h"
#include "desktop/plugins/common/messenger.h"
#include "desktop/plugins/plugins.h"
#include "engine/device/device.h"
#include "engine/native/native_classes.h"

namespace tessaly::desktop {

void InstallConfigPlugin(base::Value remoteConfig) {
  // The game waits three seconds for a better configuration unless this one names its version.
  constexpr const char* kVersionKey = "config_app_version";
  if (!remoteConfig.Find(kVersionKey)) remoteConfig.Set(kVersionKey, engine::Device::Version());
  const std::string data = "{\"config\":" + base::QuoteJson(base::ToJson(remoteConfig)) + '}';

  const auto plugin = engine::RegisterNativeClass("com.zorvane.config.engine.ConfigPlugin");
  plugin->Define("ConfigInit", [data] { SendMessage("ZConfigReceived", data); });
}

}  // namespace tessaly::desktop
