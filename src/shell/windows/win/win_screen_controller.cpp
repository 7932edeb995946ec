/*
 * Takes a finished level's settings to the result screen and routes the player's way out of it.
 * Open stores the settings, picks the screen id by status and gives the view its widget adapters;
 * subscribing then wires the buttons and Escape, has the view create the widgets, and shows the
 * pop-ups. The way out is either the named level's action or the Menu scene. The settings stay
 * here because the next-level button and the one-off action read them after Open has returned.
 */
#include "shell/windows/win/win_screen_controller.h"

#include "core/di/project_context.h"
#include "game_screen/analytics/analytics_manager.h"
#include "shell/constants.h"
#include "shell/features/i_events_core_facade.h"
#include "shell/features/i_tournaments_facade.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/scenes/scene_helper.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/popups/pop_ups_providers_controller.h"
#include "shell/windows/popups/tournaments_pop_up_provider.h"
#include "shell/windows/win/widgets/feature_widget_adapters.h"
#include "shell/windows/win/widgets/win_screen_widgets_provider.h"
#include "ui/routine_utils.h"

namespace tessaly::shell {
namespace {

using core::ProjectContext;

constexpr int kTournamentsWidgetPriority = 30;

// The id reaches analytics through both buttons. A status outside the three named ones gives an
// empty id, not an error.
const char* ScreenIdOf(game_screen::WinStatus status) {
  switch (status) {
    case game_screen::WinStatus::Win:
      return Constants::ScreenId::WinScreen;
    case game_screen::WinStatus::Lose:
      return Constants::ScreenId::LooseScreen;
    case game_screen::WinStatus::Tie:
      return Constants::ScreenId::TieScreen;
    default:
      return "";
  }
}

}  // namespace

WinScreenController::WinScreenController()
    : _gameModeController(ProjectContext::GetInstance<GameModeController>()),
      _widgetsProvider(ProjectContext::GetInstance<WinScreenWidgetsProvider>()),
      _tournamentsFacade(ProjectContext::GetInstance<ITournamentsFacade>()),
      _eventsCoreFacade(ProjectContext::GetInstance<IEventsCoreFacade>()),
      _soundManager(ProjectContext::GetInstance<SoundManager>()),
      _analyticsManager(ProjectContext::GetInstance<game_screen::AnalyticsManager>()),
      _screenId(Constants::ScreenId::WinScreen) {}

void WinScreenController::OnInit() {
  // OnSubscribe and OnUnsubscribe use this object without a null check, so it has to exist before
  // either runs.
  _popUpsProvidersController = std::make_shared<PopUpsProvidersController>(PopUpsProvidersController::Providers{
      TournamentsPopUpProvider::TryCreate(_tournamentsFacade->PopUpProvider()),
      _eventsCoreFacade->TryCreateWinScreenPopUpProvider({}),
  });
}

void WinScreenController::Open(WinScreenSettings settings) {
  // Stored first, because GetWidgetAdapters reads the mode and the tutorial flag from the member,
  // not from the argument.
  _settings = std::move(settings);
  _screenId = ScreenIdOf(_settings.WinScreenGameInfo.WinStatus);
  _view->Init(_settings, GetWidgetAdapters());
}

WidgetAdapters WinScreenController::GetWidgetAdapters() const {
  WidgetAdapters adapters;
  if (auto tournaments = CreateTournamentsWidgetAdapter()) adapters.push_back(std::move(tournaments));
  // Events receive the same list, which already holds the tournaments adapter if there is one.
  _eventsCoreFacade->GetWidgetsAdapters(_settings.WinScreenMode, adapters);
  return adapters;
}

std::shared_ptr<IWinScreenWidgetAdapter> WinScreenController::CreateTournamentsWidgetAdapter() const {
  if (!_tournamentsFacade->HasActiveAndVisibleTournament()) return nullptr;
  const auto provider = _widgetsProvider->GetWidgetProvider(WinScreenWidgetType::Tournaments);
  // The null test comes first, so a type that nobody registered means no widget instead of a call
  // on an empty pointer.
  if (!provider || !provider->IsWidgetActiveForGameMode(_settings.WinScreenMode, _settings.IsTutorial)) return nullptr;
  return std::make_shared<TournamentsWidgetAdapter>(
      provider->ProvideTemplate(), WidgetAdapterData{kTournamentsWidgetPriority}, provider->WidgetData());
}

void WinScreenController::OnSubscribe() {
  _manager->SetOnEscape(base::Guard(this, &WinScreenController::Main));
  _view->Subscribe(base::Guard(this, &WinScreenController::Main), base::Guard(this, &WinScreenController::NextLevel));
  _view->CreateAndSubscribeWidgets();
  _popUpsProvidersController->ShowPopUps(*this);
  // The action asks for a rating, and closing that prompt subscribes this window again.
  if (base::Action action = std::exchange(_settings.OnSubscribe, {})) {
    // The exchange has already emptied the setting, so a second subscription finds no action and
    // does not ask again.
    ui::RoutineUtils::DoAfterFrame(_view, std::move(action));
  }
}

void WinScreenController::OnUnsubscribe() {
  _popUpsProvidersController->Unsubscribe();
}

void WinScreenController::OnHide(bool playAnimation, base::Action onComplete) {
  // Cleared before the hide begins, so that pressing Escape while the window is closing cannot run
  // Main again.
  _manager->SetOnEscape({});
  AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
}

void WinScreenController::OnOrientationChanged(ui::ZorScreenOrientation /*orientation*/) {
  _view->UpdateViewComponents(/*isOrientationChange=*/true);
}

void WinScreenController::NextLevel() {
  _analyticsManager->ScreenAnalytics().SentScreenAction(_screenId, "new_game");
  // With no level to start, one tap reports "new_game" here and then "main_screen" in
  // ToModesScreen. The click sound follows this test because ToModesScreen plays its own; played
  // earlier, it would sound twice.
  if (!_settings.PlayNamedLevel) return ToModesScreen();
  _soundManager->PlayButtonClick();
  _settings.PlayNamedLevel();
}

void WinScreenController::Main() {
  // A button named for the main menu opens it, in every mode: the feature's screen is one tap away on its banner.
  _gameModeController->ForgetReturnScreen();
  // Must follow the forgetting, since the scene opens whatever screen the mode returns to.
  // NextLevel skips that step and so keeps the feature's screen as its destination.
  ToModesScreen();
}

void WinScreenController::ToModesScreen() {
  _analyticsManager->ScreenAnalytics().SentScreenAction(_screenId, "main_screen");
  _soundManager->PlayButtonClick();
  SceneHelper::LoadScene(ProjectScenes::Menu);
}

}  // namespace tessaly::shell
