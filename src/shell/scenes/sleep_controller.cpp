/*
 * Notes when the application goes to the background and, on its return, loads the menu if more
 * than the configured time has passed. `Init` must come before `Timeout` and `Dispose`, which use
 * the controllers it stores. The limit is read on return, so a config value that changed meanwhile
 * counts.
 */
#include "shell/scenes/sleep_controller.h"

#include <utility>

#include "core/utils/z_time.h"
#include "platform/config/config_controller.h"
#include "shell/constants.h"
#include "shell/scenes/scene_helper.h"

namespace tessaly::shell {

void SleepController::Init(std::shared_ptr<platform::IConfigController> configController,
                           std::shared_ptr<platform::IZorAppController> appController) {
  _configController = std::move(configController);
  _zorAppController = std::move(appController);
  _enterInBackgroundTime.reset();
  _zorAppController->AppStateChanged.Subscribe(this, &SleepController::OnAppStateChanged);
}

void SleepController::Dispose() {
  _zorAppController->AppStateChanged.Unsubscribe(this, &SleepController::OnAppStateChanged);
}

int SleepController::Timeout() const {
  using namespace Constants::ExtendedParams;
  return _configController->GetConfigValue(MainMenuTimeout, MainMenuTimeoutDefaultSeconds);
}

void SleepController::OnAppStateChanged(platform::ZorAppState state) {
  if (!EnableForceQuit) return;
  const base::DateTime now = core::ZTime::UtcNow();
  if (state == platform::ZorAppState::background) {
    // A repeated background state keeps the first time, so the whole absence counts.
    if (!_enterInBackgroundTime) _enterInBackgroundTime = now;
    return;
  }
  const auto since = std::exchange(_enterInBackgroundTime, std::nullopt);
  // With a limit of 300 seconds, an absence of exactly 300 stays and one of 301 goes to the menu.
  if (since && (now - *since).TotalSeconds() > Timeout()) SceneHelper::LoadScene(ProjectScenes::Menu);
}

}  // namespace tessaly::shell
