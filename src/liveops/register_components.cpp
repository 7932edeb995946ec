#include "liveops/register_components.h"

#include "engine/scene/type_registry.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_settings.h"
#include "liveops/packs/live_ops_pack_assets.h"

namespace tessaly::liveops {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<LiveOpsController, LiveOpsSettings, LiveOpsBannerData, LiveOpsBundleData>();
}

}  // namespace tessaly::liveops
