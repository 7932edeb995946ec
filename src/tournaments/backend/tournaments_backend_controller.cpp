/*
 * Runs the tournament exchange with the backend, from sign-in through requests to the stored
 * reply. The constructor wires the clock, scheduler, saved games and sign-in events together;
 * Initialize then makes the first sign-in check, whose events create or drop the request manager.
 * Finished games, the schedule, loaded assets and outside callers ask through
 * TrySendRequestToServer, which does nothing while there is no request manager. Successful replies
 * reach ProceedSingleResponse, which merges them into the one stored reply, saves it and raises
 * OnResponseUpdated.
 */
#include "tournaments/backend/tournaments_backend_controller.h"

#include "base/guard.h"
#include "platform/app/app_controller.h"
#include "tournaments/backend/app_info_provider.h"
#include "tournaments/backend/backend_controller_base.h"
#include "tournaments/backend/result_wait.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/backend/tournaments_auth_manager.h"
#include "tournaments/backend/tournaments_manager_data.h"
#include "tournaments/backend/tournaments_request_manager.h"
#include "tournaments/backend/tournaments_request_scheduler.h"
#include "tournaments/records/local_records.h"
#include "tournaments/records/saved_games_provider.h"
#include "tournaments/records/tournaments_api_migration.h"
#include "tournaments/records/tournaments_files.h"
#include "tournaments/tournaments_analytics.h"
#include "tournaments/tournaments_constants.h"
#include "tournaments/tournaments_controller.h"

namespace tessaly::tournaments {

TournamentsBackendController::TournamentsBackendController(TournamentsController& controller)
    : TournamentsSubControllerBase(controller) {
  const TournamentsInitializationData& data = controller.Data();
  _apiMigration = std::make_shared<TournamentsApiMigration>(*data.LocalStorage);
  _data = std::make_shared<TournamentsManagerData>(*data.LocalStorage);
  _auth = std::make_shared<TournamentsAuthManager>(_data);
  // A scheduled request has the reason empty, so it goes out without an X-Zor-Action header.
  _scheduler = std::make_shared<TournamentsRequestScheduler>(
      controller.Clock(), base::Guard(this, [this] { TrySendRequestToServer(RequestReason::empty); }),
      controller.Services()->startRoutine);
  _exchange = std::make_shared<BackendControllerBase>(std::string(Constants::BackendEndpoint), controller.AppInfo(),
                                                      data, controller.Clock());
  _time = std::make_shared<BackendControllerBase>(std::string(Constants::EndPointTimeStamp), controller.AppInfo(), data,
                                                  controller.Clock());
  _savedGames = std::make_shared<SavedGamesProvider>(*data.LocalStorage, controller.Clock());

  TimeStampController& clock = controller.Clock();
  _exchange->OnTimeStampReceived.Subscribe(this, [&clock](std::int64_t time) { clock.UpdateTimeStamp(time); });
  _time->OnTimeStampReceived.Subscribe(this, [&clock](std::int64_t time) { clock.UpdateTimeStamp(time); });
  // Only the exchange moves the next update; replies of the time endpoint set the clock alone.
  _exchange->OnNextUpdateTimeStampReceived.Subscribe(
      this, [&clock](std::int64_t time) { clock.UpdateNextUpdateTimeStamp(time); });
  data.AppStateSender->OnLevelCompleted.Subscribe(this, &TournamentsBackendController::OnLevelCompleted);
  clock.OnTimestamp.Subscribe(this, [this] { _savedGames->TryApplyServerTimestamp(); });
  // Sent along with each request until a reply succeeds or the user logs out.
  _tournamentIdToMigrate = _apiMigration->GetTournamentIdToMigrate();

  _auth->OnUserLogOut.Subscribe(this, &TournamentsBackendController::UserLogOut);
  _auth->OnUserLogIn.Subscribe(this, &TournamentsBackendController::UserLogIn);
  _auth->OnUserSession.Subscribe(this, &TournamentsBackendController::UserSession);
  _auth->OnUserStartLogIn.Subscribe(this, [this](const std::string& token) {
    // Games saved without a token must get this user's token first, or the next call would treat
    // them as another user's and send them apart.
    _savedGames->OverrideEmptyTokensForSavedGameResults(token);
    SendSavedGameResultsForPreviousUsers(token);
  });
}

TournamentsBackendController::~TournamentsBackendController() = default;

TournamentsBackendController::Reply TournamentsBackendController::StoredResponse() const {
  return _data->SingleResponse();
}

void TournamentsBackendController::Initialize() {
  // A second call would repeat the sign-in check and subscribe twice to the app's events.
  if (_isInitialized) return;
  _isInitialized = true;
  _auth->OnAuth(Controller.AppInfo().Zuid());
  const auto& app = Data.AppController;
  app->SessionStateChanged.Subscribe(this, &TournamentsBackendController::OnSessionState);
  app->AppStateChanged.Subscribe(this, &TournamentsBackendController::OnAppState);
}

void TournamentsBackendController::TrySendRequestToServer(RequestReason reason) {
  if (_requestManager) _requestManager->SendRequestToServer(reason, _tournamentIdToMigrate);
}

void TournamentsBackendController::RequestTournamentInfo(RequestReason reason, std::function<void(bool)> callback) {
  TrySendRequestToServer(reason);
  if (!callback) return;
  // Whichever comes first ends the wait, from whatever exchange it came.
  struct Wait {
    base::EventToken failed;
    base::EventToken updated;
    std::function<void(bool)> callback;
  };
  auto wait = std::make_shared<Wait>();
  wait->callback = std::move(callback);
  // Both handlers share one Wait, because the tokens are known only after finish has been copied
  // into them. The subscriptions end before the callback runs, so the other outcome cannot call it
  // again, and a callback may itself ask for tournament info.
  const auto finish = [this, wait](bool success) {
    OnTournamentSingleUpdatedFailed.Unsubscribe(wait->failed);
    OnResponseUpdated.Unsubscribe(wait->updated);
    const auto done = std::move(wait->callback);
    if (done) done(success);
  };
  wait->failed = OnTournamentSingleUpdatedFailed.Subscribe(this, [finish] { finish(false); });
  wait->updated = OnResponseUpdated.Subscribe(this, [finish](const Reply&) { finish(true); });
}

void TournamentsBackendController::OnTournamentAssetsLoaded(const Reply& reply) {
  if (!reply) return;
  const TournamentRecord actual = reply->GetActualTournamentResponse();
  if (!actual || !actual->IsValid()) return;
  // Scheduling needs a valid tournament; a reply without one has returned above and leaves the
  // schedule alone.
  _scheduler->ScheduleNextSingleRequest(reply.get());
  // A reply from storage is shown first and checked with the server only now; UserSession clears
  // the flag for this.
  if (!reply->IsUpdatedFromServer) TrySendRequestToServer(RequestReason::session);
}

void TournamentsBackendController::OnTournamentAssetsFailed() {
  // Only a reply from a file asks again at once: one from the server waits for the schedule, so that a server that
  // keeps naming a bundle it lacks is asked no more often than one that names a good one.
  const Reply stored = _data->SingleResponse();
  _scheduler->ScheduleNextSingleRequest(stored.get());
  if (!stored->IsUpdatedFromServer) TrySendRequestToServer(RequestReason::session);
}

// Listeners get an empty reply while the stored one stays as it is. PrepareNextTournament raises
// the stored reply again and so brings back what it holds.
void TournamentsBackendController::FinishCurrentTournament() {
  auto empty = TournamentsResponseData::Empty();
  empty->IsUpdatedFromServer = true;
  OnResponseUpdated.Raise(empty);
}

void TournamentsBackendController::PrepareNextTournament() {
  OnResponseUpdated.Raise(_data->SingleResponse());
}

void TournamentsBackendController::ClearTournamentFinishData() {
  const auto stored = _data->SingleResponse();
  if (!stored->TournamentResult()) return;
  // This changes the object that the manager data holds, so the save below writes the reply
  // without its finish.
  stored->ClearFinish();
  _data->SaveSingleResponseData();
}

void TournamentsBackendController::OnLevelCompleted(int score, base::DateTime endedAt) {
  // Saved before the request, so that the game is already on record when it goes out, and is kept
  // when no user is signed in. The token may then be empty; the next sign-in fills it in.
  _savedGames->SavePassedLevel(score, _data->UserTokenData().Value, endedAt);
  TrySendRequestToServer(RequestReason::game);
}

void TournamentsBackendController::UserLogIn(const std::string& token) {
  CreateRequestManager(token);
  TrySendRequestToServer(RequestReason::session);
}

// The same user is back: an existing request manager stays, with any request it has under way. No
// request is sent here; the stored reply is marked as not from the server, so that the handlers
// for loaded or failed assets ask for a fresh one.
void TournamentsBackendController::UserSession(const std::string& token) {
  if (!_requestManager) CreateRequestManager(token);
  const auto stored = _data->SingleResponse();
  stored->IsUpdatedFromServer = false;
  OnResponseUpdated.Raise(stored);
}

// Also the first half of a change of user, with UserLogIn following. The schedule and the active
// request end before the data is cleared, so that a reply for the old user is not merged into the
// next user's data.
void TournamentsBackendController::UserLogOut() {
  DropTournamentToMigrate();
  _scheduler->TryStopScheduledRequest();
  if (_requestManager) {
    _requestManager->CancelActiveRequest();
    _requestManager->ResetAllActions();
    _requestManager = nullptr;
  }
  // Read before Clear, which empties the stored data.
  const std::string lastTournament = _data->SingleResponse()->GetLastTournamentUuid();
  if (!lastTournament.empty()) {
    const auto progress = TournamentsEventProgressDataWrapper::Create(*Data.LocalStorage);
    // Progress that belongs to some other tournament stays on disk.
    if (progress->IsExistsOnDisk() && progress->Data()->TournamentId == lastTournament) progress->Delete();
  }
  _data->Clear();
  OnUserLogOut.Raise();
}

void TournamentsBackendController::SendSavedGameResultsForPreviousUsers(const std::string& currentToken) {
  const auto perUser = _savedGames->GetGameResultsToSendPerUser();
  if (!perUser) return;
  for (const auto& [token, games] : *perUser) {
    // The current user's games are left to the request manager. With games stored for tokens t1
    // and t2 and t2 signing in, only those of t1 go out here.
    if (token == currentToken) continue;
    SimpleRequestManager(token, _savedGames, _exchange).SendGamesRequestToServer(games);
  }
}

void TournamentsBackendController::CreateRequestManager(const std::string& token) {
  _requestManager = std::make_shared<TournamentsRequestManager>(token, Controller.Clock(), _data, Data.AppStateSender,
                                                                _savedGames, _exchange);
  _requestManager->OnResponseSuccess.Subscribe(this, &TournamentsBackendController::OnTournamentResponse);
  _requestManager->OnResponseRetry.Subscribe(this, &TournamentsBackendController::OnTournamentRetry);
  _requestManager->OnResponseFail.Subscribe(this, &TournamentsBackendController::OnTournamentFail);
  // The token is saved before OnUserLogIn is raised, so that its handlers find the new user in
  // place. At the next sign-in check the same identifier then counts as a returning session.
  _data->UserTokenData().Value = token;
  _data->SaveUserTokenData();
  OnUserLogIn.Raise(token);
}

void TournamentsBackendController::OnTournamentResponse(Reply reply) {
  // Any successful reply ends the migration, even one that the merge then leaves out.
  DropTournamentToMigrate();
  ProceedSingleResponse(reply);
}

void TournamentsBackendController::OnTournamentRetry(Reply reply) {
  // No event is raised for a retry, so a caller waiting in RequestTournamentInfo waits on for an
  // update or a final failure.
  _scheduler->ScheduleNextSingleRequest(reply.get());
}

void TournamentsBackendController::OnTournamentFail() {
  OnTournamentSingleUpdatedFailed.Raise();
}

void TournamentsBackendController::ProceedSingleResponse(const Reply& reply) {
  const Reply stored = _data->SingleResponse();
  // The result comes first because it clears the stored tournament and so makes room for the next.
  // With t1 stored, a reply with the result of t1 and the tournament t2 ends with t1 as the result
  // and t2 as the tournament.
  if (const TournamentRecord result = reply->TournamentResult()) {
    const TournamentRecord current = stored->Tournament();
    if (IsLateResult(*result, current.get())) {
      LetGoOfLateResult(*result, *stored);
    } else {
      // The result is neither late nor a withdrawal here, so current exists and has the same Uuid.
      // Its info and games left are carried over before the stored tournament is cleared.
      if (!reply->IsForceKill()) {
        result->SetInfo(current->Info());
        result->GamesLeft = current->GamesLeft;
      }
      stored->SetTournamentResult(result);
      stored->SetTournament(nullptr);
    }
  }
  if (const TournamentRecord tournament = reply->Tournament()) {
    const TournamentRecord current = stored->Tournament();
    if (!current) {
      stored->SetTournament(tournament);
    } else if (current->Uuid == tournament->Uuid) {
      // An update of the same tournament may come without its info; the stored info is then kept.
      if (!tournament->Info()) tournament->SetInfo(current->Info());
      stored->SetTournament(tournament);
    } else if (HasWaitedForResult(*current, Controller.Clock().ServerTimeStamp())) {
      // The result that never came is owed no longer: the server's current tournament takes its place.
      stored->SetTournament(tournament);
    } else {
      // The stored tournament still waits for its result. No result was merged above, as that
      // would have cleared it, so the stored reply is unchanged and there is nothing to save or
      // announce.
      return;
    }
  }
  stored->IsUpdatedFromServer = true;
  _data->SaveSingleResponseData();
  OnResponseUpdated.Raise(stored);
}

void TournamentsBackendController::LetGoOfLateResult(const TournamentsResponseTournamentData& result,
                                                     const TournamentsResponseData& stored) {
  // The same result again, while its finish waits to be shown, is no news; nor is one already reported.
  const TournamentRecord shown = stored.TournamentResult();
  // Only the last reported id is remembered, and only in memory, so a new run may report the same
  // result once more.
  if ((shown && shown->Uuid == result.Uuid) || _lateResultReported == result.Uuid) return;
  _lateResultReported = result.Uuid;
  TournamentsAnalytics::OnError("tournaments_late_result", result.Uuid);
}

void TournamentsBackendController::DropTournamentToMigrate() {
  // An empty id means nothing to migrate, or a migration already finished; clearing it keeps
  // FinishMigration from running again.
  if (_tournamentIdToMigrate.empty()) return;
  _tournamentIdToMigrate.clear();
  _apiMigration->FinishMigration();
}

void TournamentsBackendController::OnSessionState(platform::ZorSessionState state) {
  if (state != platform::ZorSessionState::started) return;
  Controller.Clock().ResetTimeStamp();
  // The user may have changed since the last session, so the sign-in check runs again at each
  // start.
  _auth->OnAuth(Controller.AppInfo().Zuid());
}

void TournamentsBackendController::OnAppState(platform::ZorAppState state) {
  if (state != platform::ZorAppState::foreground) return;
  TimeStampController& clock = Controller.Clock();
  clock.ResetTimeStamp();
  // Without a request manager there is no signed-in user to ask for. An active exchange feeds the
  // clock through its own time event, so a separate time request is not needed.
  if (clock.HasServerTimeStamp() || !_requestManager || _requestManager->HasActiveRequest()) return;
  _time->RequestGet({.authToken = _data->UserTokenData().Value});
}

}  // namespace tessaly::tournaments
