#include "core/di/scene_context.h"

#include "core/di/project_context.h"

namespace tessaly::core {

void SceneContext::OnCreate() {
  // Registered while still empty, so that whoever waits hears of each binding as it is made.
  ProjectContext::RegisterContext(InternalContext());
  Initialize();
}

void SceneContext::OnDestroy() {
  Unload();
  ProjectContext::UnregisterContext(InternalContext());
}

}  // namespace tessaly::core
