// A/B tests: the player is in none.

#include "desktop/plugins/common/messenger.h"
#include "desktop/plugins/plugins.h"
#include "engine/native/native_classes.h"

namespace tessaly::desktop {

void InstallAbTestPlugin() {
  const auto plugin = engine::RegisterNativeClass("com.zorvane.abtest.engine.AbTestPlugin");
  plugin->Define("AbTestInit", [] { SendMessage("ZABTestUpdated"); });
}

}  // namespace tessaly::desktop
