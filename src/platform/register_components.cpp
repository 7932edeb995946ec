/*
 * Adds the module's scene components to the engine's type registry; a new component has to be
 * listed here too.
 */
#include "platform/register_components.h"

#include "engine/scene/type_registry.h"
#include "platform/ads/banner_rect_handler.h"
#include "platform/crash/zor_crashlytics.h"

namespace tessaly::platform {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<BannerRectHandler, ZorCrashlytics>();
}

}  // namespace tessaly::platform
