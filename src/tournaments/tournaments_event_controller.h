#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/event.h"
#include "base/object.h"
#include "engine/scene/routine.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_sub_controller_base.h"

namespace tessaly::tournaments {

class ITournamentsResourceLoader;
class TournamentsController;
class EventStateController;

/// Owns the one current tournament: creates, updates, finishes and clears it from each reply that the backend
/// controller announces, loads its resources first, schedules its start and end, and drives its end through the
/// finish pop-ups to the next tournament.
class TournamentsEventController final : public base::Object, private TournamentsSubControllerBase {
 public:
  TournamentsEventController(TournamentsController& controller, std::shared_ptr<ITournamentsResourceLoader> loader);
  ~TournamentsEventController() override;

  void Initialize(std::function<void()> onTournamentUpdated, std::function<void()> onUserChanged);

  /// Null, or the current tournament.
  TournamentEvent* CurrentTournament() const { return _currentTournament.get(); }
  /// A current tournament that is shown.
  bool HasTournament() const;
  bool HasActiveAndVisibleTournament() const;
  ITournamentsResourceLoader& ResourcesLoader() const { return *_loader; }

  /// Set by the main-menu banner while a banner view is shown.
  bool IsBannerActive = false;

  void OnResponseUpdated(std::shared_ptr<TournamentsResponseData> response);
  /// The UI's loading screen leaves the backend while it waits.
  void SubscribeBackend(bool subscribe);

  void ClearCurrentTournament();
  void FinishEvent();
  void FinishEventAndClearFinishData();
  void UnloadResources();

  // The finish pop-ups' hooks.
  void OnEventEndedPopUpShown();
  void OnAwardPopUpClosed(TournamentEvent* tournament) { OnFinishPopUpClosed(tournament); }
  void OnNextTimePopUpClosed(TournamentEvent* tournament) { OnFinishPopUpClosed(tournament); }
  void OnFinishPopUpClosed(TournamentEvent* tournament);

 private:
  void OnUserLogIn(const std::string& token);
  void OnUserLogOut();
  void OnServerTime();
  void OnLevelCompleted(int score);
  void OnResourcesDownloaded(const std::string& resourceId);
  void OnResourcesFailed();
  void UpdateCurrentTournament(const std::shared_ptr<TournamentsResponseData>& response);
  /// No bundle is installed, and the reply names another than the one the current tournament was made with.
  bool NamesAnotherBundle(const TournamentsResponseData& response) const;
  void FetchNamedBundle(const std::shared_ptr<TournamentsResponseData>& response);
  void FinishWithResult(const std::shared_ptr<TournamentsResponseData>& response);
  void ApplyUpdate(const std::shared_ptr<TournamentsResponseData>& response);
  /// Runs `next` once the UI bundle is loaded, or at once where none is needed.
  void ChangeState(bool checkStartTime, std::function<void()> next);
  void ScheduleStateChange();
  void Subscribe(bool subscribe);

  std::shared_ptr<ITournamentsResourceLoader> _loader;
  std::unique_ptr<EventStateController> _stateController;
  std::string _token;
  std::shared_ptr<TournamentsResponseData> _lastResponse;
  /// The resource that the current tournament's bundle was fetched from.
  std::string _currentBundleId;
  std::unique_ptr<TournamentEvent> _currentTournament;
  std::function<void()> _onTournamentUpdated;
  std::function<void()> _onUserChanged;
  bool _isSubscribed = false;
  bool _isBackendSubscribed = false;
};

}  // namespace tessaly::tournaments
