// Cross-promotion: there is no other game to promote.

#include "desktop/plugins/common/ignored_calls.h"
#include "desktop/plugins/plugins.h"
#include "engine/native/native_classes.h"

namespace tessaly::desktop {

void InstallCrossPromoPlugin() {
  const auto plugin = engine::RegisterNativeClass("com.zorvane.crosspromo.engine.CrossPromoPlugin");
  IgnoreCalls(*plugin, {"CrossPromoInit"});
  plugin->Define("CrossPromoShow", [] { return false; });
}

}  // namespace tessaly::desktop
