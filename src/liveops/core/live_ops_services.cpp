/*
 * Builds the bundle of host services and lets scene nodes find it by searching upwards for the
 * root component that holds it.
 */
#include "liveops/core/live_ops_services.h"

#include "engine/scene/node.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_initialization_data.h"

namespace tessaly::liveops {

LiveOpsServices LiveOpsServices::FromInitializationData(const LiveOpsInitializationData& data,
                                                        base::Ref<LiveOpsController> controller) {
  // Members not named here, such as the timers and awards, start out empty.
  return {
      .Controller = std::move(controller),
      .DataProvider = data.DataProvider,
      .UiAdapter = data.UiAdapter,
      .AppStateSender = data.AppStateSender,
      .WindowsManager = data.WindowsManager,
  };
}

LiveOpsResourceManager* LiveOpsServices::ResourceManager() const {
  return Controller ? Controller->ResourceManager() : nullptr;
}

const LiveOpsServices* LiveOpsServicesRoot::Of(const engine::Node& node) {
  const base::Ref<LiveOpsServicesRoot> root = node.GetComponentInParent<LiveOpsServicesRoot>();
  // Points into the root component, so the result must not outlive it; `ControllerOf` returns a
  // counted reference instead.
  return root ? &root->Services() : nullptr;
}

base::Ref<LiveOpsController> LiveOpsServicesRoot::ControllerOf(const engine::Node& node) {
  const LiveOpsServices* services = Of(node);
  return services ? services->Controller : nullptr;
}

}  // namespace tessaly::liveops
