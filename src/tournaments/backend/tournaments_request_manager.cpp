/*
 * Sends saved games to the backend and turns the signed-in user's answers into success, fail and
 * retry events. SendRequestToServer builds the body and headers from the last accepted request,
 * the saved games and the recorded error; OnReply settles the games, parses the body and raises
 * the events. Games are marked in the shared SavedGamesProvider before a request and released when
 * it is answered. HoldsResult keeps back a result that still lacks games of this user, and
 * LastRequestData changes only for an accepted reply.
 */
#include "tournaments/backend/tournaments_request_manager.h"

#include <algorithm>

#include "base/guard.h"
#include "net/http/header_validator.h"
#include "tournaments/backend/backend_controller_base.h"
#include "tournaments/backend/optimize.h"
#include "tournaments/backend/result_wait.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/backend/tournaments_manager_data.h"
#include "tournaments/records/local_records.h"
#include "tournaments/records/saved_games_provider.h"
#include "tournaments/records/tournaments_containers.h"
#include "tournaments/tournaments_constants.h"
#include "tournaments/tournaments_host_contract.h"

namespace tessaly::tournaments {
namespace {

// Null results give an empty list, which is how a request without games is built.
std::vector<TournamentsRequestGameData> GamesOf(const TournamentsSavedGameResultsData* results) {
  std::vector<TournamentsRequestGameData> games;
  if (!results) return games;
  for (const SavedGameResult& entry : results->GameResults) games.push_back(*entry->Result->GameInfo);
  return games;
}

// The state is echoed in every later request, which is refused whole for one bad header value, so a state that the
// header cannot carry is not kept.
std::string StateToKeep(const net::HeaderMap* headers) {
  std::string state;
  // Without headers, or without the state header, the result is empty too, and OnReply then stores
  // that in place of the earlier state.
  if (!headers) return state;
  if (const auto found = headers->find(std::string(Constants::StateHeader)); found != headers->end())
    state = found->second;
  return net::HeaderValidator::ValidateHeaderValue(state) == net::HeaderErrorType::None ? state : std::string();
}

}  // namespace

std::int32_t DeviceTimeZoneHours() {
  const std::int64_t offsetTicks = Optimize::GetTimeZoneOffset().Ticks();
  // Integer division cuts toward zero: +5:30 gives 5 and -3:30 gives -3. The clamp then turns +13
  // into 12.
  const std::int64_t hours = offsetTicks / (base::TimeSpan::kTicksPerSecond * 3600);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(hours, -12, 12));
}

void SimpleRequestManager::SendGamesRequestToServer(std::shared_ptr<TournamentsSavedGameResultsData> games) {
  if (!games || games->GameResults.empty()) return;
  // Marked before the request goes out; the callback below takes the mark off again on success and
  // on failure.
  _games->AppToPending(games.get());
  TournamentsRequestData body{
      .TimeZone = Constants::DefaultIntValue, .ScoreGroup = Constants::DefaultIntValue, .Games = GamesOf(games.get())};
  const HeadersInfo headers{.authToken = _token, .reason = RequestReason::game};
  // Only the in-flight mark and, on success, the results themselves go; the reply's body is not read.
  _backend->Request(headers, body,
                    [gamesProvider = _games, games](bool success, base::ByteView, const net::HeaderMap*) {
                      gamesProvider->RemoveFromPending(success, games.get());
                    });
}

// The builder takes its copy of the data pointer before the pointer is moved into _data. This
// rests on _builder being declared before _data in the class.
TournamentsRequestManager::TournamentsRequestManager(std::string token, TimeStampController& clock,
                                                     std::shared_ptr<TournamentsManagerData> data,
                                                     std::shared_ptr<ITournamentsAppStateSender> appState,
                                                     std::shared_ptr<SavedGamesProvider> games,
                                                     std::shared_ptr<BackendControllerBase> backend)
    : SimpleRequestManager(std::move(token), std::move(games), std::move(backend)),
      _clock(clock),
      _errors(clock),
      _builder(data, clock),
      _data(std::move(data)),
      _appState(std::move(appState)) {}

void TournamentsRequestManager::SendRequestToServer(RequestReason reason, const std::string& tournamentIdToMigrate) {
  // A call during an exchange is dropped, not queued, and raises no event.
  if (HasActiveRequest()) return;
  const LastRequestData& last = _data->LastRequestData();
  const std::int32_t timeZone = DeviceTimeZoneHours();
  const int scoreGroup = _appState ? _appState->ScoreGroup() : 0;
  TournamentsRequestData body;
  // Only a change is sent. With 2 as the last accepted time zone, a device at 2 sends the default
  // value and a device at 3 sends 3. The score group follows the same rule, and a group below 1 is
  // never sent.
  body.TimeZone = timeZone == last.TimeZone ? Constants::DefaultIntValue : timeZone;
  body.ScoreGroup = scoreGroup < 1 || scoreGroup == last.ScoreGroup ? Constants::DefaultIntValue : scoreGroup;

  std::shared_ptr<TournamentsSavedGameResultsData> sent;
  if (const auto perUser = _games->GetGameResultsToSendPerUser()) {
    // Only this token's games go into the body; other users' games go through
    // SimpleRequestManager.
    if (const auto found = perUser->find(_token); found != perUser->end()) sent = found->second;
  }
  _games->AppToPending(sent.get());
  body.Games = GamesOf(sent.get());

  HeadersInfo headers{.authToken = _token, .lastState = last.ServerState, .reason = reason};
  if (reason == RequestReason::upgrade) {
    // Without a tournament to migrate, an upgrade goes out as a plain session request.
    if (tournamentIdToMigrate.empty()) {
      headers.reason = RequestReason::session;
    } else {
      headers.tournamentId = tournamentIdToMigrate;
    }
  }
  headers.lastErrorCode = _errors.LastErrorCode;
  headers.lastErrorMessage = _errors.LastErrorMessage;

  _activeRequestId =
      _backend->Request(headers, body,
                        base::Guard(this, [this, reason, sent, timeZone = body.TimeZone, scoreGroup = body.ScoreGroup](
                                              bool success, base::ByteView reply, const net::HeaderMap* replyHeaders) {
                          OnReply(reason, sent, timeZone, scoreGroup, success, reply, replyHeaders);
                        }));
}

void TournamentsRequestManager::OnReply(RequestReason reason, std::shared_ptr<TournamentsSavedGameResultsData> sent,
                                        std::int32_t timeZone, std::int32_t scoreGroup, bool success,
                                        base::ByteView body, const net::HeaderMap* headers) {
  // A listener of the events below may let go of this manager, while the code after them still
  // uses its members.
  const auto pin = base::Pin(this);
  // Cleared before anything else, since HoldsResult may send the next request from inside this
  // call, and SendRequestToServer refuses while one is active.
  _activeRequestId = 0;
  // On any HTTP success the backend has the games, whether or not its reply is then accepted.
  _games->RemoveFromPending(success, sent.get());
  if (!success) {
    OnResponseFail.Raise();
    // An exchange with a reason starts the retries afresh; one without, such as the scheduler's,
    // goes on with the count so far.
    if (reason != RequestReason::empty) _errors.ResetRetries();
    // The retry event waits until the error controller calls back, and it carries the stored reply
    // because this exchange brought none.
    _errors.RegisterFail(body, headers, base::Guard(this, [this] { OnResponseRetry.Raise(_data->SingleResponse()); }));
    return;
  }
  // The HTTP exchange counts as a success here even if its body then turns out to be unusable; in
  // that case fail and retry are raised at once, without a wait.
  _errors.RegisterSuccess();
  const auto reply = _builder.BuildResponseData(body);
  if (!reply) {
    OnResponseFail.Raise();
    OnResponseRetry.Raise(_data->SingleResponse());
    return;
  }
  // A held reply leaves LastRequestData untouched, so the next request echoes the earlier server
  // state and sends a changed time zone or score group again.
  if (HoldsResult(*reply)) return;
  LastRequestData& last = _data->LastRequestData();
  // The default value means that nothing was sent, so the remembered value stays.
  if (timeZone != Constants::DefaultIntValue) last.TimeZone = timeZone;
  if (scoreGroup != Constants::DefaultIntValue) last.ScoreGroup = scoreGroup;
  last.ServerState = StateToKeep(headers);
  _data->SaveLastRequestData();
  // Raised last, so that a listener that sends at once builds its request from the new state.
  OnResponseSuccess.Raise(reply);
}

bool TournamentsRequestManager::HoldsResult(const TournamentsResponseData& reply) {
  const TournamentRecord result = reply.TournamentResult();
  // A force kill is never held back, and neither is a late result: both go on to OnReply's success
  // path.
  if (!result || reply.IsForceKill()) return false;
  const TournamentRecord stored = _data->SingleResponse()->Tournament();
  if (IsLateResult(*result, stored.get())) return false;
  // The stored tournament's times are preferred, and the result's own serve when there are none.
  // Without either there is no period to match games against, so nothing is held.
  const auto info = stored->Info() ? stored->Info() : result->Info();
  if (!info || HasWaitedForResult(info->EndTime, _clock.ServerTimeStamp())) return false;
  const auto isWithin = [&info](std::int64_t time) { return IsWithinTournament(time, info->StartTime, info->EndTime); };

  bool isSaved = false;
  if (const auto perUser = _games->GetGameResultsToSendPerUser()) {
    if (const auto found = perUser->find(_token); found != perUser->end()) {
      // OnReply has already taken the delivered games out, so a match here is a game that this
      // exchange did not carry.
      isSaved = std::ranges::any_of(found->second->GameResults,
                                    [&](const SavedGameResult& entry) { return isWithin(entry->Game()->Time); });
    }
  }
  const std::vector<base::DateTime> storing =
      _appState ? _appState->LevelsBeingStored() : std::vector<base::DateTime>{};
  const bool isStoring = std::ranges::any_of(storing, [&](base::DateTime endedAt) {
    // A level still being stored has only its end time from the app. SaveMoment turns it into the
    // moment that the saved game would bear, so that both checks compare like with like.
    return isWithin(_clock.SaveMoment(endedAt.ToUnixSeconds()).unixSeconds);
  });
  // Saved games come first, as they can go out now. No event is raised for the held reply; the new
  // exchange reports its own outcome.
  if (isSaved) {
    SendRequestToServer(RequestReason::game);
  } else if (isStoring) {
    // The game's own exchange brings the result; a screen that waits hears that this one did not.
    OnResponseFail.Raise();
    OnResponseRetry.Raise(_data->SingleResponse());
  }
  return isSaved || isStoring;
}

void TournamentsRequestManager::CancelActiveRequest() {
  if (!HasActiveRequest()) return;
  _backend->Abort(_activeRequestId);
  // Frees the slot, so that a new request can be sent straight after a cancel.
  _activeRequestId = 0;
}

void TournamentsRequestManager::ResetAllActions() {
  // Without listeners, a reply or a retry that still comes in reaches nobody.
  OnResponseSuccess.Clear();
  OnResponseRetry.Clear();
  OnResponseFail.Clear();
}

}  // namespace tessaly::tournaments
