/*
 * Runs the about window: it fills in the version before the window shows, and answers its buttons
 * and the back key. The constructor takes the link asset and the sound manager, which the click
 * handlers then use. Leaving goes through `SettingsNavigation`, either back to the settings or out
 * of both windows.
 */
#include "shell/windows/about/about_window_controller.h"

#include "base/format.h"
#include "core/di/project_context.h"
#include "engine/assets/resources.h"
#include "engine/device/device.h"
#include "game_screen/texts/tessaly_localization_controller.h"
#include "shell/constants.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/settings/settings_navigation.h"

namespace tessaly::shell {

using core::ProjectContext;

AboutWindowController::AboutWindowController()
    : _soundManager(ProjectContext::GetInstance<SoundManager>()),
      _links(&engine::Resources::Require<AboutLinks>(AboutLinks::kAssetName)) {}

std::string AboutWindowController::ScreenId() const {
  return Constants::ScreenId::About;
}

void AboutWindowController::OnShow(bool playAnimation, base::Action onComplete) {
  const auto texts = ProjectContext::GetInstance<game_screen::TessalyLocalizationController>();
  const std::string pattern = texts->GetLocalization(game_screen::TessalyLocalizationKeys::AboutAppVersion);
  // Built at each show rather than once, so the pattern is read from the localization as it then
  // stands.
  _view->SetVersionText(base::Format(pattern, engine::Device::Version()));
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

void AboutWindowController::OnSubscribe() {
  _manager->SetOnEscape(base::Guard(this, &AboutWindowController::OnBackButton));
  _view->Content().Subscribe(*this);
}

void AboutWindowController::OnUnsubscribe() {
  // Just the back key is released here; the view drops its rows and buttons in its own
  // `OnUnsubscribe`.
  _manager->SetOnEscape({});
}

void AboutWindowController::OpenLink(const std::string& link) {
  _soundManager->PlayButtonClick();
  AboutLinks::Open(link);
}

void AboutWindowController::OnBackButton() {
  _soundManager->PlayButtonClick();
  SettingsNavigation::BackToSettings(*_manager);
}

void AboutWindowController::OnDoneButton() {
  _soundManager->PlayButtonClick();
  // Two windows: this one and the settings beneath it.
  SettingsNavigation::Close(*_manager, 2);
}

}  // namespace tessaly::shell
