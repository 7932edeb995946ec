/*
 * Gives out the one shared routine host through the persistent-component helper.
 */
#include "core/utils/routine_manager.h"

#include "core/utils/persistent_component.h"

namespace tessaly::core {

base::Ref<RoutineManager> RoutineManager::Instance() {
  return PersistentComponent<RoutineManager>();
}

}  // namespace tessaly::core
