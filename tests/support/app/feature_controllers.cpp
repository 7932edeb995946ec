/*
 * Asks the project context for the live-ops facade and takes the controller from it; a facade that
 * is missing, disabled or of another class gives null instead.
 */
#include "support/app/feature_controllers.h"

#include "core/di/project_context.h"
#include "liveops/core/live_ops_controller.h"
#include "shell/features/live_ops/live_ops_facade.h"

namespace tessaly::test {

liveops::LiveOpsController* TryLiveOps() {
  const auto door = core::ProjectContext::TryGetInstance<shell::ILiveOpsFacade>();
  if (!door || !door->IsEnabled()) return nullptr;
  // Only the real facade hands out its controller.
  const auto facade = std::dynamic_pointer_cast<shell::LiveOpsFacade>(door);
  return facade ? facade->Controller().Get() : nullptr;
}

}  // namespace tessaly::test
