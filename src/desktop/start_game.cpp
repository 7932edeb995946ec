#include "desktop/start_game.h"

#include <malloc.h>

#include "desktop/launch/plugin_options.h"
#include "engine/device/player_settings.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"
#include "shell/register_all_components.h"
#include "shell/scenes/scene_helper.h"
#include "storage/local_storage/player_settings_copies.h"

namespace tessaly::desktop {
namespace {

/// Left to itself the allocator raises these limits to the largest block that was ever freed, and then keeps the room
/// of every decoded atlas for the rest of the run: about 14 MiB.
void ReturnLargeBlocksToTheSystem() {
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

}  // namespace

void StartGame(const PluginOptions& options) {
  ReturnLargeBlocksToTheSystem();
  shell::RegisterAllComponents(engine::TypeRegistry::Instance());
  options.Apply();
  // The platform keeps its preferences safely; here they are kept as the saves are.
  engine::PlayerSettings::UseKeeper(std::make_unique<storage::PlayerSettingsCopies>());
  engine::System<engine::Scenes>().Load(base::EnumName(shell::ProjectScenes::Bootstrap));
}

}  // namespace tessaly::desktop
