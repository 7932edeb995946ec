#include "support/app/feature_controllers.h"

#include "core/di/project_context.h"
#include "liveops/core/live_ops_controller.h"
#include "shell/features/live_ops/live_ops_facade.h"

namespace tessaly::test {

liveops::LiveOpsController* TryLiveOps() {
  // The do-nothing facade has no controller.
  const auto facade =
      std::dynamic_pointer_cast<shell::LiveOpsFacade>(core::ProjectContext::TryGetInstance<shell::ILiveOpsFacade>());
  return facade ? facade->Controller().Get() : nullptr;
}

}  // namespace tessaly::test
