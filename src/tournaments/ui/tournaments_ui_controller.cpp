/*
 * Routes taps, links and lifecycle events to one tournament window, chosen from the current
 * tournament's state, the network and what is already open. Pop-ups either show at once through a
 * handler per type or wait as a single pending request, which the host is asked to give a turn.
 * When the data for a screen is not there yet, a loading window takes over the backend's reply,
 * hands it to the lifecycle and then tries the opening again. `_onTournamentsScreen` and
 * `_isLoading` keep a second screen or a second load from starting.
 */
#include "tournaments/ui/tournaments_ui_controller.h"
#include "tournaments/ui/click_sound.h"

#include "engine/scene/node.h"
#include "tournaments/backend/tournaments_backend_controller.h"
#include "tournaments/backend/tournaments_bundle_data.h"
#include "tournaments/backend/tournaments_resource_loader.h"
#include "tournaments/records/tournaments_files.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_analytics.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/tournaments_event_controller.h"
#include "tournaments/ui/i_tournaments_windows.h"

namespace tessaly::tournaments {

namespace {
using Analytics = TournamentsAnalytics;

// Gives null both for a loader of another class and when no bundle is installed, so callers handle
// a single case.
const TournamentsBundleData* InstalledBundle(const TournamentsController& root) {
  auto* loader = dynamic_cast<TournamentsResourceLoader*>(&root.EventController().ResourcesLoader());
  return loader ? loader->BundleData.CurrentBundleData() : nullptr;
}
}  // namespace

TournamentsUiController::TournamentsUiController(TournamentsController& root,
                                                 std::shared_ptr<ITournamentsWindows> windows,
                                                 std::function<bool()> isOnline)
    : _root(root), _windows(std::move(windows)), _isOnline(std::move(isOnline)) {
  // Without local storage `_uiData` stays null: the shown flags then read as false and nothing is
  // saved.
  if (const auto& storage = root.Data().LocalStorage) _uiData = TournamentsUiDataWrapper::Create(*storage);
  ITournamentsWindows& w = *_windows;
  _handlers[PopUpType::CalibrationPassed] = std::make_unique<CalibrationFinishedPopUpHandler>(root, w);
  auto finishHandler = std::make_unique<EventFinishedPopUpHandler>(root, w);
  // The raw pointer is taken before the move. Moving a `unique_ptr` leaves the handler where it
  // is, so the pointer stays valid as long as the map keeps that entry.
  _finishHandler = finishHandler.get();
  _handlers[PopUpType::EventEnded] = std::move(finishHandler);
  _handlers[PopUpType::NoEvent] = std::make_unique<SmthWrongPopUpHandler>(root, w);
  _handlers[PopUpType::NoInternet] = std::make_unique<NoInternetPopUpHandler>(root, w);
  _handlers[PopUpType::LeaderboardUpdateFail] = std::make_unique<LeaderboardUpdateFailPopUpHandler>(root, w);
  _handlers[PopUpType::SmthWrong] = std::make_unique<SmthWrongPopUpHandler>(root, w);
}

TournamentsUiController::~TournamentsUiController() = default;

// Maps the model's pop-up types to the handlers' own. Calibration and finish become pending
// requests, while the tutorial is shown directly and needs no handler.
void TournamentsUiController::RequestPopUp(TournamentsPopUpType type) {
  switch (type) {
    case TournamentsPopUpType::CalibrationPassed:
      return RequestShowPopUp(PopUpType::CalibrationPassed);
    case TournamentsPopUpType::EventFinished:
      return RequestShowPopUp(PopUpType::EventEnded);
    case TournamentsPopUpType::Tutorial:
      return ShowTutorialPopUp();
    case TournamentsPopUpType::None:
      return;
  }
}

bool TournamentsUiController::CanShowUi() const {
  const TournamentEvent* tournament = _root.CurrentTournament();
  return tournament && !tournament->Silent() && _root.EventController().ResourcesLoader().HasBundleData();
}

// Asks the finish handler rather than showing anything. Unlike `CanShowUi`, it does not require
// the bundle to be loaded.
bool TournamentsUiController::HasResultsToShow() const {
  const TournamentEvent* tournament = _root.CurrentTournament();
  return tournament && !tournament->Silent() && _finishHandler->HasPopUpFor(*tournament);
}

bool TournamentsUiController::IsTutorialPopUpShown() const {
  return _uiData && _uiData->Data()->IsTutorialShown;
}

bool TournamentsUiController::IsBannerShown() const {
  return _uiData && _uiData->Data()->IsBannerShown;
}

// Stores the request before telling the adapter, so a host that answers at once through
// `TryShowPendingPopUp` already finds it. Without an adapter the request simply waits.
void TournamentsUiController::RequestShowPopUp(PopUpType type) {
  _pendingType = type;
  _isPopUpPending = true;
  if (const auto& adapter = _root.Data().UiAdapter) adapter->RequestShowPopUp();
}

bool TournamentsUiController::TryShowPendingPopUp() {
  // A failed check leaves the request pending, so a later turn can still show it.
  if (!_isPopUpPending || !CanShowUi() || !_windows->IsAvailable()) return false;
  // From here the request is used up, whatever the handler answers. The host's turn is withdrawn
  // as well, so that it does not come back for a pop-up already dealt with.
  _isPopUpPending = false;
  if (const auto& adapter = _root.Data().UiAdapter) adapter->CancelRequestShowPopup();
  // Only these two types are shown from the pending slot. The others, such as `NoInternet`, answer
  // a tap and go straight to `ShowPopUp_Internal`.
  if (_pendingType != PopUpType::CalibrationPassed && _pendingType != PopUpType::EventEnded) return false;
  return ShowPopUp_Internal(_pendingType);
}

// Checks the tournament and the windows itself, because several callers come here without passing
// `CanShowUi`. A false result means that a check failed, the type has no handler or the handler
// declined.
bool TournamentsUiController::ShowPopUp_Internal(PopUpType type) {
  TournamentEvent* tournament = _root.CurrentTournament();
  if (!tournament || tournament->Silent() || !_windows->IsAvailable()) return false;
  const auto handler = _handlers.find(type);
  return handler != _handlers.end() && handler->second->ProceedPopUp(*tournament);
}

void TournamentsUiController::ShowFinishPopUp() {
  // Drops whatever was pending first, so the finish pop-up shown now is not offered again on the
  // host's next turn.
  _isPopUpPending = false;
  if (const auto& adapter = _root.Data().UiAdapter) adapter->CancelRequestShowPopup();
  ShowPopUp_Internal(PopUpType::EventEnded);
}

// Picks one of three ways to announce the end. With the leaderboards open, their view goes first
// and calls back for the pop-up. Otherwise `force` shows it at once if windows are available, and
// everything else becomes a pending request, including a forced call made while no window can
// open.
void TournamentsUiController::ProceedEventFinish(bool force) {
  if (_windows->IsAvailable()) {
    if (_windows->IsLeaderboardsOpen()) {
      if (ILeaderboardsView* view = _windows->BackToLeaderboards())
        view->ProceedTournamentFinished(base::Guard(this, [this] { ShowFinishPopUp(); }));
      return;
    }
    if (force) {
      ShowFinishPopUp();
      return;
    }
  }
  RequestShowPopUp(PopUpType::EventEnded);
}

bool TournamentsUiController::OpenCurrentTournamentInfoScreen(std::function<void(const std::string&)> onOpened,
                                                              std::string from, bool sendRequest,
                                                              ui::TransitionPtr transition) {
  TournamentEvent* tournament = _root.CurrentTournament();
  if (!tournament || tournament->Silent()) return false;
  // Only the finished and active states lead anywhere; any other returns false and leaves the
  // windows untouched.
  switch (tournament->State()) {
    case TournamentState::Finished:
      OpenFinishedTournament(*tournament, from);
      return true;
    case TournamentState::Active:
      OpenActiveTournament(*tournament, onOpened, from, sendRequest, std::move(transition));
      return true;
    default:
      return false;
  }
}

void TournamentsUiController::OpenActiveTournament(TournamentEvent& tournament,
                                                   const std::function<void(const std::string&)>& onOpened,
                                                   const std::string& from, bool sendRequest,
                                                   ui::TransitionPtr transition) {
  // Being offline stops only a first visit. A player who has already visited the tournament screen
  // goes on without a network.
  if (!tournament.Data().VisitedTournamentScreen() && !IsOnline()) {
    ShowPopUp_Internal(PopUpType::NoInternet);
    return;
  }
  // Called after the offline check, so a tap that ends in the no-internet pop-up is not reported
  // as an opening.
  if (onOpened) onOpened(tournament.Name());
  // Calibration is tested first, so an uncalibrated player gets that screen even if leaderboards
  // exist. A calibrated one without leaderboards waits in the loading window for them to arrive.
  if (!tournament.IsCalibrated())
    OpenCalibrationScreen(tournament, from, std::move(transition));
  else if (tournament.HasLeaderboards())
    OpenLeaderboardsScreen(tournament, from, sendRequest, /*modal=*/false, std::move(transition));
  else
    OpenLoadingScreen(from);
}

void TournamentsUiController::OpenFinishedTournament(TournamentEvent& tournament, const std::string& from) {
  // The state can be `Finished` while `IsFinished()` is still false. The result then has to be
  // fetched, which needs a network.
  if (tournament.IsFinished()) {
    // Set before the pop-up is requested, because the handler receives this same tournament.
    tournament.ForceShowFinishPopUp = true;
    ShowFinishPopUp();
  } else if (IsOnline()) {
    OpenLoadingScreen(from);
  } else {
    ShowPopUp_Internal(PopUpType::NoInternet);
  }
}

void TournamentsUiController::OnBannerClicked() {
  OpenCurrentTournamentInfoScreen(
      [](const std::string& name) {
        if (!name.empty())
          Analytics::TournamentScreenAction(name, Analytics::PopupType::tr_banner, Analytics::CloseAction::play);
      },
      _windows->TopScreenId(), /*sendRequest=*/true);
}

void TournamentsUiController::OpenLeaderboardWithClientTransition(ui::TransitionPtr transition) {
  OpenCurrentTournamentInfoScreen(
      [](const std::string& name) {
        Analytics::TournamentScreenAction(name, Analytics::PopupType::tr_game, Analytics::CloseAction::back);
      },
      _windows->TopScreenId(), /*sendRequest=*/true, std::move(transition));
}

// Follows the active branch of `OpenCurrentTournamentInfoScreen` with three differences: a
// finished tournament is ignored, the leaderboards open as a modal, and a calibrated player
// without leaderboards gets no loading window.
void TournamentsUiController::OnWidgetClicked() {
  TournamentEvent* tournament = _root.CurrentTournament();
  if (!tournament || tournament->State() != TournamentState::Active) return;
  if (!tournament->Data().VisitedTournamentScreen() && !IsOnline()) {
    ShowPopUp_Internal(PopUpType::NoInternet);
    return;
  }
  const std::string from = _windows->TopScreenId();
  if (!tournament->IsCalibrated())
    OpenCalibrationScreen(*tournament, from, nullptr);
  else if (tournament->HasLeaderboards())
    OpenLeaderboardsScreen(*tournament, from, /*sendRequest=*/true, /*modal=*/true, nullptr);
}

void TournamentsUiController::OpenCalibrationScreen(TournamentEvent& tournament, const std::string& from,
                                                    ui::TransitionPtr transition) {
  if (_onTournamentsScreen || !_windows->IsAvailable()) return;
  // Cleared again when the screen hides, so only a screen that opened may hold it.
  _onTournamentsScreen =
      _windows->OpenCalibration({.Tournament = &tournament, .Placement = from}, std::move(transition));
}

void TournamentsUiController::OpenLeaderboardsScreen(TournamentEvent& tournament, const std::string& from,
                                                     bool sendRequest, bool modal, ui::TransitionPtr transition) {
  // The flag is shared with the calibration screen, so while either is open the other cannot open
  // on top of it.
  if (_onTournamentsScreen || !_windows->IsAvailable()) return;
  _onTournamentsScreen = _windows->OpenLeaderboards(
      {.Tournament = &tournament, .Placement = from, .SendRequest = sendRequest}, modal, std::move(transition));
}

// Sets up the wait in a fixed order: state, subscriptions, window, and the request last, so that
// even an immediate reply finds its listeners and a window to close. `OnLoadingClosed` undoes the
// setup.
void TournamentsUiController::OpenLoadingScreen(const std::string& from) {
  if (_isLoading || !_windows->IsAvailable()) return;
  _isLoading = true;
  _loadingFrom = from;
  _loadingAnswered = false;
  TournamentsBackendController& backend = _root.BackendController();
  backend.OnTournamentSingleUpdatedFailed.Subscribe(this, &TournamentsUiController::OnLoadingFailed);
  backend.OnResponseUpdated.Subscribe(this, &TournamentsUiController::OnLoadingResponse);
  // Detaches the lifecycle from the backend during the wait. The reply then comes here first, and
  // `OnLoadingResponse` passes it on by hand.
  _root.EventController().SubscribeBackend(false);
  _windows->OpenLoading(base::Guard(this, [this] { OnLoadingClosed(); }));
  backend.TrySendRequestToServer(RequestReason::click);
}

void TournamentsUiController::OnLoadingFailed() {
  // Must precede `CloseLoading`, whose callback reads the flag to tell a reply from a window
  // closed by the player.
  _loadingAnswered = true;
  _windows->CloseLoading();
  ShowPopUp_Internal(PopUpType::SmthWrong);
}

void TournamentsUiController::OnLoadingResponse(std::shared_ptr<TournamentsResponseData> response) {
  _loadingAnswered = true;
  _windows->CloseLoading();
  TournamentsEventController& lifecycle = _root.EventController();
  if (response && response->IsFinished()) {
    // Marked before the response is passed on, so the flag is in place when the lifecycle deals
    // with the finish. No screen is opened in this branch.
    if (TournamentEvent* tournament = _root.CurrentTournament()) tournament->ForceShowFinishPopUp = true;
    lifecycle.OnResponseUpdated(response);
    return;
  }
  lifecycle.OnResponseUpdated(response);
  // The lifecycle has taken in the response by now, so the choice of screen is made on fresh data,
  // and `sendRequest` is false because that data has only just come.
  OpenCurrentTournamentInfoScreen({}, _loadingFrom, /*sendRequest=*/false);
}

void TournamentsUiController::OnLoadingClosed() {
  // No reply yet means that the player closed the window, which earns the click sound; a close
  // caused by a reply is silent.
  if (!_loadingAnswered) {
    RequestClickSound(&_root);
  }
  _isLoading = false;
  TournamentsBackendController& backend = _root.BackendController();
  backend.OnTournamentSingleUpdatedFailed.Unsubscribe(this, &TournamentsUiController::OnLoadingFailed);
  backend.OnResponseUpdated.Unsubscribe(this, &TournamentsUiController::OnLoadingResponse);
  // Gives the backend's replies back to the lifecycle, matching the `SubscribeBackend(false)` in
  // `OpenLoadingScreen`.
  _root.EventController().SubscribeBackend(true);
}

void TournamentsUiController::ShowTutorialPopUp() {
  // Saved ahead of the window check, so the tutorial counts as shown from the request on.
  if (_uiData) {
    _uiData->Data()->IsTutorialShown = true;
    _uiData->WriteAsync();
  }
  if (!_windows->IsAvailable()) return;
  const TournamentsBundleData* bundle = InstalledBundle(_root);
  TournamentWithStepsSettings settings;
  settings.Pages = bundle ? bundle->TutorialPages : base::Ref<ui::SlidedPages>();
  settings.Tournament = _root.CurrentTournament();
  settings.Placement = _windows->TopScreenId();
  // A negative order means no override: -1 leaves the window's own sorting, while 0 already
  // replaces it.
  settings.OverrideSorting = _root.Settings().PopUpSortingOrder >= 0;
  settings.SortingOrder = _root.Settings().PopUpSortingOrder;
  _windows->OpenTutorial(std::move(settings));
}

void TournamentsUiController::OnBannerShown() {
  // The stored flag makes the event a one-time matter: later banners stop here, before any write
  // or raise.
  if (!_uiData || _uiData->Data()->IsBannerShown) return;
  _uiData->Data()->IsBannerShown = true;
  _uiData->WriteAsync();
  OnBannerHasBeenShown.Raise();
}

// Pairs with `EnableAutorotation`. Both do nothing unless the host allows autorotation, so a host
// with a fixed orientation is left alone.
void TournamentsUiController::DisableAutorotation() {
  if (_root.Data().EnabledAutorotation) _windows->LockOrientation(true);
}

void TournamentsUiController::EnableAutorotation() {
  if (_root.Data().EnabledAutorotation) _windows->LockOrientation(false);
}

base::Ref<engine::Entity> TournamentsUiController::GetBannerTemplate(const ui::WindowType& viewType,
                                                                     bool isTablet) const {
  if (!CanShowUi()) return {};
  const TournamentsBundleData* bundle = InstalledBundle(_root);
  // A bundle may be installed without screen settings, so both are tested before the lookup.
  if (!bundle || !bundle->UiScreenSettings) return {};
  return bundle->UiScreenSettings->FindPrefab(viewType, isTablet);
}

}  // namespace tessaly::tournaments
