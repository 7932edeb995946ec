/*
 * Connects the rows of the settings to the profile, the sound, the support desk, the analytics and
 * the navigation. `Open` keeps the source that later analytics carry, `OnShow` fills the rows from
 * the profile, and the handlers write changes back. A support badge, alive from `OnInit` to
 * `OnUnload`, feeds the unread count to the view through `ZendeskUnreadMessageUpdate`.
 */
#include "shell/windows/settings/settings_window_controller.h"

#include "core/di/project_context.h"
#include "game/saving/user_profile_manager.h"
#include "game_screen/analytics/analytics_manager.h"
#include "platform/app/app_controller.h"
#include "platform/support/support_desk.h"
#include "shell/constants.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/settings/settings_navigation.h"
#include "shell/windows/support_badge.h"

namespace tessaly::shell {
namespace {

using core::ProjectContext;

constexpr int kSupportTheme = 0;

}  // namespace

SettingsWindowController::SettingsWindowController()
    : _userProfileManager(ProjectContext::GetInstance<game::UserProfileManager>()),
      _appController(ProjectContext::GetInstance<platform::IZorAppController>()),
      _zendesk(ProjectContext::GetInstance<platform::IZorZendesk>()),
      _soundManager(ProjectContext::GetInstance<SoundManager>()),
      _analyticsManager(ProjectContext::GetInstance<game_screen::AnalyticsManager>()) {}

std::string SettingsWindowController::ScreenId() const {
  return Constants::ScreenId::Settings;
}

void SettingsWindowController::OnInit() {
  _supportBadge =
      std::make_shared<SupportBadge>(base::Guard(this, &SettingsWindowController::ZendeskUnreadMessageUpdate));
  // The new state is ignored, so each change of it asks for a new count, whether the app comes or
  // goes.
  _appController->AppStateChanged.Subscribe(this, [this](platform::ZorAppState) { _supportBadge->RequestCount(); });
}

void SettingsWindowController::Open(game_screen::SettingsWindowSettings settings) {
  // `SendAction` reads the source from here, so it has to be kept before a row can report
  // anything.
  _settings = std::move(settings);
  _analyticsManager->SettingsAnalytics().SendSettingsDisplay(_settings.Source);
}

void SettingsWindowController::OnShow(bool playAnimation, base::Action onComplete) {
  // The known count is shown at once, and the request brings a newer one later. The rows are thus
  // filled without waiting for the desk.
  _supportBadge->Refresh();
  _supportBadge->RequestCount();
  // The toggles are set before the base class shows the window, so it appears with the profile's
  // values.
  _view->Content().SetDefaultTogglesValue(_userProfileManager->IsSound(), /*music=*/false, /*haptic=*/false,
                                          _userProfileManager->IsAutolock());
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

void SettingsWindowController::OnSubscribe() {
  _view->Content().Subscribe(*this);
  // Escape does the same as the done button, click sound included.
  _manager->SetOnEscape(base::Guard(this, &SettingsWindowController::OnDoneButton));
}

// Only the escape handler is cleared here. The rows are disconnected by the view's own
// `OnUnsubscribe`.
void SettingsWindowController::OnUnsubscribe() {
  _manager->SetOnEscape({});
}

void SettingsWindowController::OnUnload() {
  // The subscription goes first, because its callback uses `_supportBadge` without a check and
  // would meet a null pointer after the reset.
  _appController->AppStateChanged.UnsubscribeAll(this);
  _supportBadge.reset();
}

void SettingsWindowController::ZendeskUnreadMessageUpdate(int count) {
  // The profile is asked again at each count, so a ticket made since the last one is taken into
  // account.
  _view->Content().SetZendeskUnreadMessageCount(count, _userProfileManager->HasAnyZendeskTickets());
}

void SettingsWindowController::OnSoundToggle(bool isOn) {
  if (isOn) {
    // The mute reason is lifted before the click is played, or the click would still be muted.
    // Switching off plays no click. Only the settings' own reason is touched, so others stay in
    // force.
    _soundManager->RemoveSoundMuteReason(MuteReasonType::DisabledInSettings);
    PlayButtonClick();
  } else {
    _soundManager->AddSoundMuteReason(MuteReasonType::DisabledInSettings);
  }
  _userProfileManager->SetIsSound(isOn);
}

void SettingsWindowController::OnAutoLockToggle(bool isOn) {
  PlayButtonClick();
  _userProfileManager->SetIsAutolock(isOn);
  SendAction(isOn ? "autolock_on" : "autolock_off");
}

void SettingsWindowController::OnHelpButton() {
  PlayButtonClick();
  SendAction("help");
  _zendesk->ShowHelpCenter(kSupportTheme);
}

void SettingsWindowController::OnTicketsButton() {
  PlayButtonClick();
  _zendesk->ShowUserTickets(kSupportTheme);
}

void SettingsWindowController::OnAboutGameButton() {
  PlayButtonClick();
  _appController->SendEventWithConsentParams("app_settings_about_click");
  SendAction("about_game");
  SettingsNavigation::OpenAbout(*_manager);
}

void SettingsWindowController::OnPrivacyRightsButton() {
  PlayButtonClick();
  _appController->ShowPrivacyRights();
}

void SettingsWindowController::OnPrivacyPreferencesButton() {
  PlayButtonClick();
  _appController->ShowPrivacyPreferences();
}

void SettingsWindowController::OnDoneButton() {
  PlayButtonClick();
  // A depth of 1 goes back to the window directly below the settings.
  SettingsNavigation::Close(*_manager, 1);
}

void SettingsWindowController::PlayButtonClick() {
  _soundManager->PlayButtonClick();
}

void SettingsWindowController::SendAction(std::string_view action) const {
  _analyticsManager->SettingsAnalytics().SendSettingsAction(_settings.Source, action);
}

}  // namespace tessaly::shell
