/*
 * Binds the windows manager and a banners observer, then passes that manager to the game mode
 * controller, so both are in place before a screen opens.
 */
#include "shell/scenes/menu_scene_context.h"

#include "banners/requests/banners_activity_observer.h"
#include "core/di/project_context.h"
#include "shell/modes/game_mode_controller.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::shell {

void MenuSceneContext::InitContainer() {
  ui::WindowsManager& windows = BindWindowsManager();
  Bind(std::make_shared<banners::BannersActivityObserver>());
  core::ProjectContext::GetInstance<GameModeController>()->OpenMainScreen(windows);
}

}  // namespace tessaly::shell
