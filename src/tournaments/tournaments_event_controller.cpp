#include "tournaments/tournaments_event_controller.h"

#include "base/guard.h"
#include "tournaments/backend/i_tournaments_resource_loader.h"
#include "tournaments/backend/result_wait.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/backend/tournaments_backend_controller.h"
#include "tournaments/backend/tournaments_request_scheduler.h"
#include "tournaments/i_tournaments_awards_controller.h"
#include "tournaments/i_tournaments_ui_controller.h"
#include "tournaments/tournaments_controller.h"

namespace tessaly::tournaments {

TournamentsEventController::TournamentsEventController(TournamentsController& controller,
                                                       std::shared_ptr<ITournamentsResourceLoader> loader)
    : TournamentsSubControllerBase(controller),
      _loader(std::move(loader)),
      _stateController(
          std::make_unique<EventStateController>(controller.Clock(), controller.Services()->startRoutine)) {}

TournamentsEventController::~TournamentsEventController() = default;

void TournamentsEventController::Initialize(std::function<void()> onTournamentUpdated,
                                            std::function<void()> onUserChanged) {
  _onTournamentUpdated = std::move(onTournamentUpdated);
  _onUserChanged = std::move(onUserChanged);
  TournamentsBackendController& backend = Controller.BackendController();
  backend.OnUserLogIn.Subscribe(this, &TournamentsEventController::OnUserLogIn);
  backend.OnUserLogOut.Subscribe(this, &TournamentsEventController::OnUserLogOut);
}

bool TournamentsEventController::HasTournament() const {
  return _currentTournament && !_currentTournament->Silent();
}

bool TournamentsEventController::HasActiveAndVisibleTournament() const {
  return HasTournament() && _currentTournament->State() == TournamentState::Active;
}

void TournamentsEventController::OnUserLogIn(const std::string& token) {
  _token = token;
  if (token.empty()) return;
  Subscribe(true);
}

void TournamentsEventController::OnUserLogOut() {
  ClearCurrentTournament();
  _token.clear();
  _lastResponse = nullptr;
  Subscribe(false);
  if (_onUserChanged) _onUserChanged();
  _loader->ClearAllData();
}

void TournamentsEventController::Subscribe(bool subscribe) {
  if (_isSubscribed == subscribe) return;
  _isSubscribed = subscribe;
  SubscribeBackend(subscribe);
  TimeStampController& clock = Controller.Clock();
  ITournamentsAppStateSender& appState = *Data.AppStateSender;
  if (subscribe) {
    clock.OnTimestamp.Subscribe(this, &TournamentsEventController::OnServerTime);
    appState.OnLevelCompleted.Subscribe(this, &TournamentsEventController::OnLevelCompleted);
  } else {
    clock.OnTimestamp.Unsubscribe(this, &TournamentsEventController::OnServerTime);
    appState.OnLevelCompleted.Unsubscribe(this, &TournamentsEventController::OnLevelCompleted);
  }
}

void TournamentsEventController::SubscribeBackend(bool subscribe) {
  if (_isBackendSubscribed == subscribe) return;
  _isBackendSubscribed = subscribe;
  auto& updated = Controller.BackendController().OnResponseUpdated;
  if (subscribe) {
    updated.Subscribe(this, &TournamentsEventController::OnResponseUpdated);
  } else {
    updated.Unsubscribe(this, &TournamentsEventController::OnResponseUpdated);
  }
}

void TournamentsEventController::ClearCurrentTournament() {
  if (_currentTournament) {
    _currentTournament->OnDestroyed();
    _currentTournament = nullptr;
    _stateController->TryStopScheduledAction();
  }
  if (_onTournamentUpdated) _onTournamentUpdated();
}

void TournamentsEventController::OnServerTime() {
  if (!_currentTournament) return;
  // A clock set past the start begins the tournament here rather than at its scheduled change, and like that change
  // it waits for the UI bundle: started without it, the tournament would be offered with none of its windows known.
  ChangeState(true, base::Guard(this, [this] {
                if (_currentTournament) _currentTournament->TryCalculateState();
              }));
}

void TournamentsEventController::OnLevelCompleted(int score) {
  if (_currentTournament) _currentTournament->AddPendingScore(score);
}

void TournamentsEventController::OnResponseUpdated(std::shared_ptr<TournamentsResponseData> response) {
  if (!response) return;
  if (_currentTournament && _currentTournament->SkipTournamentUpdate) return;
  const TournamentRecord actual = response->GetActualTournamentResponse();
  if (!actual || !actual->Info()) {
    ClearCurrentTournament();
    if (!response->IsUpdatedFromServer) Controller.BackendController().TrySendRequestToServer(RequestReason::session);
    return;
  }
  // Only a stored reply can hold a record that the server's would fail, as one that starts after it ends: it is
  // shown as no tournament, and the backend is asked for the reply that replaces it.
  if (!actual->IsValid()) {
    ClearCurrentTournament();
    Controller.BackendController().OnTournamentAssetsFailed();
    return;
  }
  if (_currentTournament) return UpdateCurrentTournament(response);
  // While a download runs the loader refuses another, so the tournament is made from the reply kept last.
  _lastResponse = response;
  _loader->DownloadTournamentResources(*response, base::Guard(this, &TournamentsEventController::OnResourcesDownloaded),
                                       base::Guard(this, &TournamentsEventController::OnResourcesFailed));
}

void TournamentsEventController::OnResourcesDownloaded(const std::string& resourceId) {
  if (_token.empty() || !_lastResponse) {
    _loader->CleanUpAfterDownload(resourceId);
    return;
  }
  const auto response = std::exchange(_lastResponse, nullptr);
  _currentBundleId = resourceId;
  _currentTournament = std::make_unique<TournamentEvent>(*response, Controller.ModelServices());
  _currentTournament->OnTournamentUpdated.Subscribe(this, [this] {
    if (_onTournamentUpdated) _onTournamentUpdated();
  });
  UpdateCurrentTournament(response);
}

void TournamentsEventController::OnResourcesFailed() {
  // No tournament for now; the exchanges that follow bring the reply whose bundle does come.
  _lastResponse = nullptr;
  if (!_token.empty()) Controller.BackendController().OnTournamentAssetsFailed();
}

void TournamentsEventController::UpdateCurrentTournament(const std::shared_ptr<TournamentsResponseData>& response) {
  if (response->TournamentResult()) {
    if (response->IsForceKill()) return FinishEventAndClearFinishData();
    return FinishWithResult(response);
  }
  const TournamentRecord tournament = response->Tournament();
  if (!tournament) return;
  if (tournament->Uuid != _currentTournament->Id()) {
    // The backend stores another tournament in the current one's place only once that one has waited out its result:
    // it ends as one without a result does, and the stored reply brings the next.
    if (HasWaitedForResult(_currentTournament->FinishDate(), Controller.Clock().ServerTimeStamp())) FinishEvent();
    return;
  }
  if (NamesAnotherBundle(*response)) return FetchNamedBundle(response);
  ChangeState(true, base::Guard(this, [this, response] { ApplyUpdate(response); }));
}

bool TournamentsEventController::NamesAnotherBundle(const TournamentsResponseData& response) const {
  return !_loader->HasBundleData() && _loader->ResourceIdOf(response) != _currentBundleId;
}

void TournamentsEventController::FetchNamedBundle(const std::shared_ptr<TournamentsResponseData>& response) {
  // The bundle that the tournament was made with did not load, or is not loaded yet, and a newer reply names another:
  // that one is fetched now rather than at the next start.
  _loader->DownloadTournamentResources(*response,
                                       base::Guard(this,
                                                   [this, response](const std::string& resourceId) {
                                                     if (!_currentTournament) return;
                                                     _currentBundleId = resourceId;
                                                     UpdateCurrentTournament(response);
                                                   }),
                                       base::Guard(this, &TournamentsEventController::OnResourcesFailed));
}

void TournamentsEventController::ApplyUpdate(const std::shared_ptr<TournamentsResponseData>& response) {
  if (!_currentTournament) return;
  const TournamentRecord record = response->Tournament();
  _currentTournament->UpdateWithResponse(record.get(), response->IsUpdatedFromServer);
  ScheduleStateChange();
  if (_currentTournament->IsCalibrated() && _currentTournament->Data().NeedShowCalibration()) {
    Controller.UiController().RequestPopUp(TournamentsPopUpType::CalibrationPassed);
  }
  Controller.AwardsController().CacheTrophyPictures(*record);
  Controller.BackendController().OnTournamentAssetsLoaded(response);
}

void TournamentsEventController::ScheduleStateChange() {
  if (!_currentTournament) return;
  _stateController->TryScheduleStateChange(_currentTournament->StartDate(), _currentTournament->FinishDate(),
                                           base::Guard(this, [this] {
                                             ChangeState(true, base::Guard(this, [this] {
                                                           if (_currentTournament)
                                                             _currentTournament->TryCalculateState();
                                                         }));
                                           }));
}

void TournamentsEventController::ChangeState(bool checkStartTime, std::function<void()> next) {
  TournamentEvent* tournament = _currentTournament.get();
  if (!tournament) return;
  // Nothing is shown before the start, so no bundle is needed yet.
  const bool beforeStart = checkStartTime && Controller.Clock().ServerTimeStamp() < tournament->StartDate();
  if (beforeStart || _loader->HasBundleData()) return next();
  tournament->LockState(true);
  // A bundle that does not load keeps the tournament locked until it is made anew, at the latest at the next start;
  // meanwhile the exchanges go on, so that what the next start replays is the server's latest reply.
  _loader->LoadBundleData(tournament->Name(),
                          base::Guard(this,
                                      [this, next] {
                                        if (_currentTournament) _currentTournament->LockState(false);
                                        next();
                                      }),
                          base::Guard(this, [this] {
                            if (!_token.empty()) Controller.BackendController().OnTournamentAssetsFailed();
                          }));
}

void TournamentsEventController::FinishWithResult(const std::shared_ptr<TournamentsResponseData>& response) {
  const TournamentRecord result = response->TournamentResult();
  if (!_currentTournament || _currentTournament->Id() != result->Uuid) return;
  _stateController->TryStopScheduledAction();
  ChangeState(false, base::Guard(this, [this, result] {
                if (!_currentTournament) return;
                TournamentEvent& tournament = *_currentTournament;
                tournament.UpdateWithResponse_Finished(result.get());
                const bool worthShowing = tournament.HasAchievements() || tournament.HasPoints() ||
                                          tournament.Data().VisitedLeaderboards() || tournament.ForceShowFinishPopUp;
                if (!tournament.Silent() && tournament.IsCalibrated() && worthShowing) {
                  Controller.UiController().ProceedEventFinish(tournament.ForceShowFinishPopUp);
                } else {
                  FinishEventAndClearFinishData();
                }
              }));
}

void TournamentsEventController::FinishEventAndClearFinishData() {
  Controller.BackendController().ClearTournamentFinishData();
  FinishEvent();
}

void TournamentsEventController::FinishEvent() {
  const bool bannerWasActive = IsBannerActive;
  Controller.BackendController().FinishCurrentTournament();
  // A shown banner unloads the resources itself once it has hidden.
  if (!bannerWasActive) UnloadResources();
}

void TournamentsEventController::UnloadResources() {
  _loader->ClearAllData();
  Controller.BackendController().PrepareNextTournament();
}

void TournamentsEventController::OnEventEndedPopUpShown() {
  if (_currentTournament) {
    if (!_currentTournament->Data().AchievementsApplied()) {
      Controller.AwardsController().ApplyAchievements(*_currentTournament);
      _currentTournament->Data().SetAchievementsApplied();
    }
    _currentTournament->SkipTournamentUpdate = true;
  }
  Controller.BackendController().ClearTournamentFinishData();
}

void TournamentsEventController::OnFinishPopUpClosed(TournamentEvent* tournament) {
  if (!tournament) return;
  tournament->SkipTournamentUpdate = false;
  FinishEvent();
}

}  // namespace tessaly::tournaments
