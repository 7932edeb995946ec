#include "shell/features/daily_challenge/daily_challenge_app_state_sender.h"

#include <utility>

#include "base/format.h"
#include "core/data/data_provider.h"
#include "core/di/project_context.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "game/saving/user_profile_manager.h"
#include "game_screen/popups/popup_host.h"
#include "platform/app/app_controller.h"
#include "platform/support/support_desk.h"
#include "shell/adapters/status_bar_controller.h"
#include "shell/modes/game_data.h"
#include "shell/scenes/scene_helper.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/menu/main_menu_window_controller.h"
#include "shell/windows/popups/dc_pop_up_provider.h"
#include "ui/popups/loading_screens.h"
#include "ui/popups/zor_popup_controller.h"
#include "ui/windows/i_windows_manager.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::shell {

using base::DateTime;
using core::ProjectContext;

namespace {

/// The saved match's day, as it is kept beside it.
std::string StoredDay(DateTime date) {
  return base::Format("{0:0000}-{1:00}-{2:00}", date.Year(), date.Month(), date.Day());
}

}  // namespace

DailyChallengeAppStateSender::DailyChallengeAppStateSender(DailyAppStateServices services)
    : _services(std::move(services)), _gameModes(std::exchange(_services.GameModeController, nullptr)) {
  CloseDailyUI.Subscribe(this, [] {});
}

std::string DailyChallengeAppStateSender::LevelTitle(DateTime date, const std::optional<std::string>& title) {
  if (title && !title->empty()) return *title;
  return base::Format("Dc level {0}.{1}.{2}", date.Day(), date.Month(), date.Year());
}

int DailyChallengeAppStateSender::SessionNumber() const {
  return _services.ZorAppController ? _services.ZorAppController->SessionNumber() : 0;
}

bool DailyChallengeAppStateSender::IsSound() const {
  return _services.UserProfileManager && _services.UserProfileManager->IsSound();
}

void DailyChallengeAppStateSender::RequestLevelStart(DateTime date, float /*progress*/, Source source,
                                                     bool /*isLocal*/) {
  _playClickSource = source;
  _currentDate = date;
  // The month's titles were read once, when its package was first asked for one.
  const std::string title = LevelTitle(date, _controller ? _controller->LevelTitle(date) : std::nullopt);

  // A daily match left unfinished belongs to its own day: another day starts afresh, and the day is kept beside the
  // match so that the next request can tell.
  bool clearData = false;
  if (_services.DataProvider) {
    const std::string day = StoredDay(date);
    clearData = _services.DataProvider->GetValue<std::string>(kSavedMatchDayKey, "") != day;
    _services.DataProvider->SetValue(kSavedMatchDayKey, day);
  }
  if (const auto modes = _gameModes.lock())
    modes->RequestGameStart(std::make_shared<DailyChallengeGameData>(title, game::GameMode::DailyChallenge), clearData);
  CloseDailyUI.Raise();
}

void DailyChallengeAppStateSender::RequestLevelStartError(DateTime /*date*/, const ui::ZorPopupData& popupData,
                                                          std::shared_ptr<core::IFallbackData> /*data*/,
                                                          ui::IWindowsManager& windowsManager) {
  AppPopupStateChanged.Raise(true);
  ui::ZorPopupData popup = popupData;
  const base::Ref<ui::IWindowsManager> windows(&windowsManager);
  // The popup goes first: the calendar under it takes the back key again as it listens anew, and a navigation that
  // is still closing the popup would drop that. The back key closes the popup as its button does, or the calendar
  // would stay deaf under no popup.
  const auto close = base::Guard(this, [this, windows] {
    PlayClick();
    if (windows) windows->Back();
    AppPopupStateChanged.Raise(false);
  });
  popup.BackButtonClick = close;
  if (popup.Button1Data) popup.Button1Data->ButtonClick = close;
  if (popup.Button2Data) {
    // The popup stays, so the calendar under it must not listen yet: it would take the back key, and the navigation
    // that later closes the popup would drop that.
    popup.Button2Data->ButtonClick = base::Guard(this, [this] {
      PlayClick();
      if (_services.ZorZendesk) _services.ZorZendesk->ShowHelpCenter(0);
    });
  }
  const auto show = [windows, popup] {
    if (!windows) return false;
    windows->Open<ui::ZorPopupController>(popup, /*isPopup=*/true);
    return true;
  };
  if (_controller && _controller->CalendarWindow()) {
    show();
  } else if (PopUpProvider) {
    PopUpProvider->AddRequestToShowPopUp(show);
  }
}

void DailyChallengeAppStateSender::SetStatusBarState(core::StatusBarStyle style, bool isEnable) {
  if (_services.StatusBarController) _services.StatusBarController->SetStatusBarState(style, isEnable);
}

void DailyChallengeAppStateSender::OnTabBarClick(ui::TabBarButtonType type) {
  if (type != ui::TabBarButtonType::Main && type != ui::TabBarButtonType::Statistic) return;
  CloseDailyUI.Raise();
  OpenMenu();
}

void DailyChallengeAppStateSender::OnBackEscape() {
  CloseDailyUI.Raise();
  OpenMenu();
}

void DailyChallengeAppStateSender::OpenMenu() {
  if (SceneHelper::CurrentScene() != ProjectScenes::Menu) return SceneHelper::LoadScene(ProjectScenes::Menu);
  if (const auto windows = ProjectContext::TryGetInstance<ui::IWindowsManager>())
    windows->Open<MainMenuWindowController>(/*isPopup=*/false);
}

std::vector<ui::TabBarButtonType> DailyChallengeAppStateSender::GetTabBarButtons() {
  return {ui::TabBarButtonType::Main, ui::TabBarButtonType::DailyChallenge};
}

void DailyChallengeAppStateSender::CloseProjectUI() {
  const auto windows = ProjectContext::TryGetInstance<ui::IWindowsManager>();
  if (auto* manager = windows ? dynamic_cast<ui::WindowsManager*>(&*windows) : nullptr) manager->CloseAll();
}

void DailyChallengeAppStateSender::ShowLoadingScreen(base::Action onLoadingScreenClosed) {
  if (const auto windows = ProjectContext::TryGetInstance<ui::IWindowsManager>())
    windows->Open<ui::LoadingScreen>(std::move(onLoadingScreenClosed), /*isPopup=*/false);
}

void DailyChallengeAppStateSender::CloseLoadingScreen() {
  if (const auto windows = ProjectContext::TryGetInstance<ui::IWindowsManager>()) ui::LoadingScreen::Close(*windows);
}

void DailyChallengeAppStateSender::OnLevelStarted(DateTime date, float progress, Source source) {
  LevelStarted.Raise(date, progress, source);
}

void DailyChallengeAppStateSender::OnLevelProgressChanged(DateTime date, float progress) {
  LevelProgressChanged.Raise(date, progress);
}

void DailyChallengeAppStateSender::OnLevelCompleted(DateTime date, float progress) {
  LevelComplete.Raise(date, progress);
}

void DailyChallengeAppStateSender::OnLevelFailed(DateTime date, float progress) {
  LevelFailed.Raise(date, progress);
}

void DailyChallengeAppStateSender::PlayClick() const {
  if (_services.SoundManager) _services.SoundManager->PlayButtonClick();
}

}  // namespace tessaly::shell
