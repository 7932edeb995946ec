/*
 * Declares the controller that stands between the settings' rows and the services of the app. The
 * row handlers are public because the blocks and the done button are given the controller itself
 * to connect to, while the steps of the window's life are private overrides that the base class
 * calls. The services are shared and held from construction on.
 */
#pragma once

#include <memory>
#include <string_view>

#include "game_screen/window/settings_window_settings.h"
#include "shell/windows/settings/settings_window_view.h"
#include "ui/windows/abstract_window_controller.h"

namespace tessaly::platform {
class IZorAppController;
class IZorZendesk;
}  // namespace tessaly::platform

namespace tessaly::game {
class UserProfileManager;
}

namespace tessaly::game_screen {
class AnalyticsManager;
}

namespace tessaly::shell {

class SoundManager;
class SupportBadge;

/// The settings, over the main menu or a match. `SettingsNavigation` opens it.
class SettingsWindowController final : public ui::AbstractWindowController<SettingsWindowView>,
                                       public ui::IOpen<game_screen::SettingsWindowSettings> {
 public:
  SettingsWindowController();

  std::string ScreenId() const override;
  void Open(game_screen::SettingsWindowSettings settings) override;

  // What the rows do.
  void OnSoundToggle(bool isOn);
  void OnAutoLockToggle(bool isOn);
  void OnHelpButton();
  void OnTicketsButton();
  void OnAboutGameButton();
  void OnPrivacyRightsButton();
  void OnPrivacyPreferencesButton();
  // Serves both the done button and the escape action.
  void OnDoneButton();
  void PlayButtonClick();

 private:
  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnShow(bool playAnimation, base::Action onComplete) override;
  void OnUnload() override;

  // The badge's callback. It adds to the count whether the profile has any tickets.
  void ZendeskUnreadMessageUpdate(int count);
  void SendAction(std::string_view action) const;

  std::shared_ptr<game::UserProfileManager> _userProfileManager;
  std::shared_ptr<platform::IZorAppController> _appController;
  std::shared_ptr<platform::IZorZendesk> _zendesk;
  std::shared_ptr<SoundManager> _soundManager;
  std::shared_ptr<game_screen::AnalyticsManager> _analyticsManager;

  // Exists only between `OnInit` and `OnUnload`. `OnShow` and the app state callback use it
  // unchecked.
  std::shared_ptr<SupportBadge> _supportBadge;
  // Its `Source` goes out with the display event and with each reported action.
  game_screen::SettingsWindowSettings _settings;
};

}  // namespace tessaly::shell
