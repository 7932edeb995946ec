#include "desktop/start_game.h"

#include "desktop/launch/plugin_options.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"
#include "shell/register_all_components.h"
#include "shell/scenes/scene_helper.h"

namespace tessaly::desktop {

void StartGame(const PluginOptions& options) {
  shell::RegisterAllComponents(engine::TypeRegistry::Instance());
  options.Apply();
  engine::System<engine::Scenes>().Load(base::EnumName(shell::ProjectScenes::Bootstrap));
}

}  // namespace tessaly::desktop
