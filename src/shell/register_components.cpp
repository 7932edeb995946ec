/*
 * Runs the shell's boot and window registrations on one registry, then adds the events and
 * live-ops configs to it directly.
 */
#include "shell/register_components.h"

#include "engine/scene/type_registry.h"
#include "shell/features/events/events_core_feature_config.h"
#include "shell/features/live_ops/live_ops_feature_config.h"
#include "shell/register_boot.h"
#include "shell/windows/register_windows.h"

namespace tessaly::shell {

void RegisterComponents(engine::TypeRegistry& types) {
  RegisterBoot(types);
  RegisterWindows(types);
  types.Add<EventsCoreFeatureConfig>();
  types.Add<LiveOpsFeatureConfig>();
}

}  // namespace tessaly::shell
