/*
 * Runs the main menu: it fills the view with the player's current state and turns taps into game
 * starts, popups and other screens. `OnInit` builds the banners, popup providers and support badge
 * once, `OnShow` refreshes what may have changed meanwhile, and `OnSubscribe` and `OnUnsubscribe`
 * attach and detach the listeners. Opening the daily challenge calendar takes two steps, joined by
 * `_openCalendarRequested`: the tab's tap closes the windows, and the end of the menu's hide opens
 * the calendar.
 */
#include "shell/windows/menu/main_menu_window_controller.h"

#include "core/di/project_context.h"
#include "core/utils/application_utils.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "game_screen/analytics/analytics_manager.h"
#include "game_screen/popups/zor_popup_provider.h"
#include "game_screen/texts/tessaly_localization_controller.h"
#include "platform/app/app_controller.h"
#include "platform/utils/device_utils.h"
#include "shell/adapters/awards_initializer.h"
#include "shell/constants.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "shell/features/i_events_core_facade.h"
#include "shell/features/i_tournaments_facade.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/menu/banners_provider_controller.h"
#include "shell/windows/menu/main_menu_banners_controller.h"
#include "shell/windows/popups/liveops_pop_up_provider.h"
#include "shell/windows/popups/pop_ups_providers_controller.h"
#include "shell/windows/popups/tournaments_pop_up_provider.h"
#include "shell/windows/settings/settings_navigation.h"
#include "shell/windows/support_badge.h"
#include "ui/tab_bar/tab_bar_controller.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::shell {

using core::ProjectContext;
using game::GameStartSource;
using game_screen::DefaultGameData;
using Menu = MainMenuWindowController;

MainMenuWindowController::MainMenuWindowController()
    : _gameModeController(ProjectContext::GetInstance<GameModeController>()),
      _dailyChallengeFacade(ProjectContext::GetInstance<IDailyChallengeFacade>()),
      _awardsInitializer(ProjectContext::GetInstance<AwardsInitializer>()),
      _soundManager(ProjectContext::GetInstance<SoundManager>()),
      _analyticsManager(ProjectContext::GetInstance<game_screen::AnalyticsManager>()),
      _localizationController(ProjectContext::GetInstance<game_screen::TessalyLocalizationController>()) {}

std::string MainMenuWindowController::ScreenId() const {
  return Constants::ScreenId::MainScreen;
}

void MainMenuWindowController::OnInit() {
  _view->Banners().CreateBanners(*ProjectContext::GetInstance<BannersProviderController>());
  CreatePopUpProviders();
  // The badge reports its count through a guarded view method, so it does not keep the view alive.
  _supportBadge =
      std::make_shared<SupportBadge>(base::Guard(_view.Get(), &MainMenuWindowView::SetZendeskUnreadMessageCount));
}

void MainMenuWindowController::CreatePopUpProviders() {
  const auto liveOps = _view->TryGetLiveOpsPopUpProvider();
  // Without a live-ops provider its entry is null, and the other entries keep their places in the
  // list.
  _popUpsProvidersController = std::make_shared<PopUpsProvidersController>(PopUpsProvidersController::Providers{
      _dailyChallengeFacade->TryCreatePopUpProvider(),
      liveOps ? std::make_shared<LiveopsPopUpProvider>(liveOps, _manager) : nullptr,
      TournamentsPopUpProvider::TryCreate(ProjectContext::GetInstance<ITournamentsFacade>()->PopUpProvider()),
      ProjectContext::GetInstance<IEventsCoreFacade>()->TryCreatePopUpProvider({}),
  });
}

void MainMenuWindowController::OnSubscribe() {
  // The menu sets its own escape action while it listens: the app goes to the background.
  // `OnUnsubscribe` clears it.
  _manager->SetOnEscape(core::ApplicationUtils::GoToBackground);
  _localizationController->OnLanguageChange.Subscribe(this, &Menu::UpdateTexts);
  _view->Subscribe({.onNewGame = base::Guard(this, &Menu::OnNewGame),
                    .onContinue = base::Guard(this, &Menu::OnContinue),
                    .onRestart = base::Guard(this, &Menu::OnRestartGame),
                    .onSettings = base::Guard(this, &Menu::OnSettings),
                    .onAwards = base::Guard(this, &Menu::OnAwards),
                    .onTab = base::Guard(this, &Menu::OnNavBarClick),
                    .onTabSound = base::Guard(this, &Menu::PlayButtonClickSound)});
  _awardsInitializer->Subscribe(this, &Menu::UpdateAwardsCounter);
  // On a tablet the awards are a popup: the count changes under it, and the menu is not shown anew.
  UpdateAwardsCounter();
  _popUpsProvidersController->ShowPopUps(*this);
  _supportBadge->Refresh();
  _supportBadge->RequestCount();
}

// Each removal names the same object and method as its counterpart in `OnSubscribe`. Change them
// in pairs, or a listener stays attached.
void MainMenuWindowController::OnUnsubscribe() {
  _manager->SetOnEscape({});
  _awardsInitializer->Unsubscribe(this, &Menu::UpdateAwardsCounter);
  _popUpsProvidersController->Unsubscribe();
  _localizationController->OnLanguageChange.Unsubscribe(this, &Menu::UpdateTexts);
}

void MainMenuWindowController::OnShow(bool playAnimation, base::Action onComplete) {
  // Set before anything else, because the completion of an earlier hide may still be due and reads
  // it to learn whether the menu is back.
  _isShown = true;
  // The texts, tabs and awards are brought up to date before the base class starts the show, so
  // the menu does not appear with old values.
  UpdateTexts();
  ConfigureTabBarView();
  ConfigureAwardsButtonView();
  _supportBadge->Refresh();
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

void MainMenuWindowController::OnHide(bool playAnimation, base::Action onComplete) {
  _isShown = false;
  AbstractWindowController::OnHide(
      playAnimation, base::Guard(this, [this, onComplete] {
        // The caller's completion goes first, and the view may be gone after it, so `_view` is
        // tested below.
        onComplete();
        // An error that comes at once over the menu shows the menu again before its hide has ended.
        if (_view && !_isShown) _view->TabBarController().Hide();
        // Reading the request also clears it, so one tap opens the calendar once. A hide for
        // another reason, such as a game start, finds false and stops here.
        if (!std::exchange(_openCalendarRequested, false)) return;
        _dailyChallengeFacade->OpenCalendar(daily_challenge::ShowCalendarPlacement::start_screen);
      }));
}

void MainMenuWindowController::OnUnload() {
  _supportBadge.reset();
  _dailyChallengeFacade->ResetPopUpProvider();
}

// Both values are read from the profiles at each call, on every show and on a language change, so
// nothing here needs to be kept in step with them.
void MainMenuWindowController::UpdateTexts() {
  _view->UpdateStartButtons(
      ProjectContext::GetInstance<game::GameProfileManager>()->GetUserDisplayLevel(game::GameMode::Default),
      ProjectContext::GetInstance<game::MatchProfileManager>()->HasDefaultProgress());
}

void MainMenuWindowController::ConfigureTabBarView() {
  using enum ui::TabBarButtonType;
  ui::TabBarController& tabBar = _view->TabBarController();
  const bool hasDailyChallenge = _dailyChallengeFacade->IsEnabled();
  _view->SetActiveTabBarBackground(hasDailyChallenge);
  // With the daily challenge off, Main would be the only tab, so the whole bar goes and its
  // background with it.
  if (!hasDailyChallenge) return tabBar.Hide();
  // Main is selected anew on each show, whichever tab was tapped before the menu was hidden.
  tabBar.SetButtons({Main, DailyChallenge}, Main);
  tabBar.Show();
}

void MainMenuWindowController::ConfigureAwardsButtonView() {
  const bool hasAwards = _awardsInitializer->IsAwardsFeatureEnabled();
  _view->SetActiveAwardsButton(hasAwards);
  // The counter is skipped here when the feature is off, as its button has just been hidden.
  if (hasAwards) UpdateAwardsCounter();
}

void MainMenuWindowController::UpdateAwardsCounter() {
  _view->SetUnwatchedAwardsCount(_awardsInitializer->GetTotalUnwatched());
}

void MainMenuWindowController::OnNewGame() {
  _analyticsManager->ScreenAnalytics().SentScreenAction(ScreenId(), "new_game");
  PlayButtonClickSound();
  // Differs from `OnContinue` in the action reported and in the start source, which travels inside
  // the game data; the mode controller takes it from there.
  _gameModeController->RequestGameStart(std::make_shared<DefaultGameData>(GameStartSource::MenuNewGame), false);
}

void MainMenuWindowController::OnContinue() {
  _analyticsManager->ScreenAnalytics().SentScreenAction(ScreenId(), "continue_game");
  PlayButtonClickSound();
  _gameModeController->RequestGameStart(std::make_shared<DefaultGameData>(GameStartSource::MenuContinue), false);
}

void MainMenuWindowController::OnRestartGame() {
  PlayButtonClickSound();
  // Nothing restarts here: the popup asks first, and is handed the mode controller for what
  // follows.
  ProjectContext::GetInstance<game_screen::ZorPopupProvider>()->OpenAreYouSurePopup(*_manager, _gameModeController);
}

void MainMenuWindowController::OnSettings() {
  _analyticsManager->ScreenAnalytics().SentScreenAction(ScreenId(), "settings");
  PlayButtonClickSound();
  ProjectContext::GetInstance<platform::IZorAppController>()->SendEventWithConsentParams(
      SettingsNavigation::kSettingsClickEvent);
  SettingsNavigation::OpenSettings(*_manager, ScreenId());
}

void MainMenuWindowController::OnAwards() {
  PlayButtonClickSound();
  SettingsNavigation::OpenAwards(*_manager);
  const auto utils = ProjectContext::GetInstance<platform::IZorUtils>();
  // Only a light status bar is changed; any other style stays as it is.
  if (utils->StatusBar() == core::StatusBarStyle::Light) utils->SetStatusBar(core::StatusBarStyle::Dark);
}

void MainMenuWindowController::OnNavBarClick(ui::TabBarButtonType button) {
  // Main is the screen already open, so its tab needs no action and makes no click sound here.
  if (button != ui::TabBarButtonType::DailyChallenge) return;
  PlayButtonClickSound();
  // Set before the windows close, because the hide may complete within that call, and its
  // completion looks for the request.
  _openCalendarRequested = true;
  CloseProjectUi();
}

void MainMenuWindowController::PlayButtonClickSound() {
  _soundManager->PlayButtonClick();
}

void MainMenuWindowController::CloseProjectUi() {
  // `CloseAll` is called on the concrete manager, so with another implementation behind `_manager`
  // this does nothing.
  if (const auto windows = _manager.As<ui::WindowsManager>()) windows->CloseAll();
}

}  // namespace tessaly::shell
