/*
 * Sets up the game scene: the windows manager first, then a feature's extra window catalog, the
 * sleep controller and the player provider, and the game window at the end. The window comes last
 * so that it opens with the catalog and the bindings in place. The context keeps the sleep
 * controller in order to detach it when the scene ends.
 */
#include "shell/scenes/game_scene_context.h"

#include "core/di/project_context.h"
#include "game/rules/active_player_provider.h"
#include "game_screen/match/game_manager.h"
#include "platform/config/config_controller.h"
#include "shell/scenes/configurable_scene_settings_controller.h"
#include "shell/scenes/sleep_controller.h"
#include "shell/windows/game/game_window_controller.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::shell {

using core::ProjectContext;

void GameSceneContext::Describe(base::Fields& fields) {
  WindowsSceneContext::Describe(fields);
  fields.Required("gameManager", _gameManager);
}

void GameSceneContext::InitContainer() {
  ui::WindowsManager& windows = BindWindowsManager();
  ProjectContext::GetInstance<ConfigurableSceneSettingsController>()->AddSceneSettings(ProjectScenes::Game, windows);

  _sleepController = std::make_shared<SleepController>();
  // From here it listens, but it does nothing until its `EnableForceQuit` is set.
  _sleepController->Init(ProjectContext::GetInstance<platform::IConfigController>(),
                         ProjectContext::GetInstance<platform::IZorAppController>());
  Bind(_sleepController);

  Bind(std::make_shared<game::ActivePlayerProvider>());
  windows.Open<GameWindowController>(GameWindowSettings{_gameManager}, /*isPopup=*/false);
}

void GameSceneContext::OnDestroy() {
  // Null if the scene ends before `InitContainer` has run.
  if (_sleepController) _sleepController->Dispose();
  WindowsSceneContext::OnDestroy();
}

}  // namespace tessaly::shell
