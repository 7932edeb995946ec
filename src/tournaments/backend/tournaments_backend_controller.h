#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/date_time.h"
#include "base/event.h"
#include "base/object.h"
#include "tournaments/backend/request_reason.h"
#include "tournaments/records/response_records.h"
#include "tournaments/tournaments_sub_controller_base.h"

namespace tessaly::platform {
enum class ZorAppState;
enum class ZorSessionState;
}  // namespace tessaly::platform

namespace tessaly::tournaments {

class BackendControllerBase;
class SavedGamesProvider;
class TournamentsApiMigration;
class TournamentsAuthManager;
class TournamentsController;
class TournamentsManagerData;
class TournamentsRequestManager;
class TournamentsRequestScheduler;

/// The one gateway to the tournaments backend: who the user is, when an exchange goes out and why (at most one in
/// flight), the saved results it carries, the merge of each accepted reply into the stored one, and the next exchange.
class TournamentsBackendController final : public base::Object, private TournamentsSubControllerBase {
 public:
  using Reply = std::shared_ptr<TournamentsResponseData>;

  base::Event<> OnTournamentSingleUpdatedFailed;
  base::Event<Reply> OnResponseUpdated;
  base::Event<const std::string&> OnUserLogIn;
  base::Event<> OnUserLogOut;

  explicit TournamentsBackendController(TournamentsController& controller);
  ~TournamentsBackendController() override;

  /// Authenticates once, then follows the app's sessions and returns to the foreground.
  void Initialize();

  void TrySendRequestToServer(RequestReason reason);
  /// Sends, then calls back with the first outcome of any exchange: true on an update, false on a failure.
  void RequestTournamentInfo(RequestReason reason, std::function<void(bool)> callback);
  /// The lifecycle has the reply's resources: arms the scheduler, and asks afresh for a reply from a file.
  void OnTournamentAssetsLoaded(const Reply& reply);
  /// The lifecycle cannot use the stored reply: its bundle could not be fetched or loaded, or its record is not valid.
  /// The exchanges go on as if it had loaded, so that a later reply takes its place: the scheduler is armed, and a
  /// reply from a file is asked for afresh.
  void OnTournamentAssetsFailed();
  /// Announces an empty reply, so that listeners see no tournament.
  void FinishCurrentTournament();
  /// Announces the stored reply again.
  void PrepareNextTournament();
  void ClearTournamentFinishData();
  void ProceedResponse(const Reply& reply) { OnResponseUpdated.Raise(reply); }

  /// The stored reply; never null.
  Reply StoredResponse() const;
  SavedGamesProvider& SavedGames() const { return *_savedGames; }
  bool HasRequestManager() const { return _requestManager != nullptr; }
  /// Null while nobody is signed in.
  TournamentsRequestManager* RequestManager() const { return _requestManager.get(); }

 private:
  void OnLevelCompleted(int score, base::DateTime endedAt);
  void UserLogIn(const std::string& token);
  void UserSession(const std::string& token);
  void UserLogOut();
  void SendSavedGameResultsForPreviousUsers(const std::string& currentToken);
  void CreateRequestManager(const std::string& token);
  void OnTournamentResponse(Reply reply);
  void OnTournamentRetry(Reply reply);
  void OnTournamentFail();
  void ProceedSingleResponse(const Reply& reply);
  /// Reports a late result once (`IsLateResult`); the merge drops it.
  void LetGoOfLateResult(const TournamentsResponseTournamentData& result, const TournamentsResponseData& stored);
  void DropTournamentToMigrate();
  void OnSessionState(platform::ZorSessionState state);
  void OnAppState(platform::ZorAppState state);

  std::shared_ptr<TournamentsApiMigration> _apiMigration;
  std::shared_ptr<TournamentsManagerData> _data;
  std::shared_ptr<TournamentsAuthManager> _auth;
  std::shared_ptr<TournamentsRequestScheduler> _scheduler;
  std::shared_ptr<BackendControllerBase> _exchange;
  std::shared_ptr<BackendControllerBase> _time;
  std::shared_ptr<SavedGamesProvider> _savedGames;
  std::shared_ptr<TournamentsRequestManager> _requestManager;
  std::string _tournamentIdToMigrate;
  /// The last late result reported, so that a server that sends it again is not reported again.
  std::string _lateResultReported;
  bool _isInitialized = false;
};

}  // namespace tessaly::tournaments
