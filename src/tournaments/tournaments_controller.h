#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/event.h"
#include "tournaments/tournament_model_services.h"
#include "tournaments/tournaments_host_contract.h"
#include "tournaments/tournaments_services.h"

namespace tessaly::awards {
struct AwardEvent;
}

namespace tessaly::tournaments {

class AppInfoProvider;
class ITournamentsAwardsController;
class ITournamentsResourceLoader;
class ITournamentsUiController;
class PlayerEntryFontsProvider;
class TournamentsController;
class TimeStampController;
class TournamentEvent;
class TournamentsBackendController;
class TournamentsEventController;
class TournamentsStatsEventsController;
struct TournamentsMigrationData;

/// The parts that later steps of the module supply: the screens, the trophies as awards, the bundle loader. A missing
/// one is a do-nothing twin.
struct TournamentsParts {
  std::function<std::shared_ptr<ITournamentsUiController>(TournamentsController&)> makeUiController;
  std::function<std::shared_ptr<ITournamentsAwardsController>(TournamentsController&)> makeAwardsController;
  std::function<std::shared_ptr<ITournamentsResourceLoader>(TournamentsController&)> makeResourceLoader;
};

/// The root of the tournaments. The host makes it, calls `Initialize` once with its services, and talks to it
/// through the operations and events below; screens, the banner and the widget reach it through the
/// `TournamentsServices` that the host filled and handed them.
class TournamentsController {
 public:
  base::Event<const awards::AwardEvent&> ApplyReward;
  base::Event<> UserChanged;
  base::Event<> TournamentUpdated;
  base::Event<const std::string&> OnBecameTournamentParticipant;
  /// The tournament's id and the player's rank, from 0, on the "total_score" board.
  base::Event<const std::string&, int> OnTournamentFinished;

  TournamentsController();
  ~TournamentsController();

  /// The controller made last; null before. For the host and its tests only: nothing in the module calls it.
  static TournamentsController* Instance();

  /// Nothing when already enabled or turned off by remote configuration. Migrates the older storage, then makes the
  /// sub-controllers in their fixed order, the backend's authentication last. Throws `ArgumentError` without
  /// `services`.
  void Initialize(TournamentsInitializationData data, TournamentsSettings settings, TournamentsServicesPtr services,
                  TournamentsParts parts = {});
  bool IsEnabled() const { return _isEnabled; }

  /// False before `Initialize`.
  bool OpenTournamentsScreenFromDeeplink(const std::string& deepLink);
  bool TryShowPendingPopUp();
  /// Ignored before `Initialize`.
  void IsBannerActive(bool isActive);
  /// Null before `Initialize`.
  TournamentEvent* CurrentTournament() const;
  /// Imports the older tournament data of a host that kept it itself; needs no `Initialize`.
  static void MigrateToTournamentsModule(const TournamentsMigrationData* migrationData,
                                         const storage::LocalStorage& localStorage);

  const TournamentsInitializationData& Data() const { return _data; }
  const TournamentsSettings& Settings() const { return _settings; }
  /// What the host gave `Initialize`; null before.
  const TournamentsServicesPtr& Services() const { return _services; }
  TournamentModelServices ModelServices() const;
  /// The parts, valid once enabled.
  AppInfoProvider& AppInfo() const { return *_appInfo; }
  TimeStampController& Clock() const { return *_clock; }
  /// The leaderboard rows' fonts.
  const PlayerEntryFontsProvider& FontsProvider() const { return *_fontsProvider; }
  TournamentsBackendController& BackendController() const { return *_backendController; }
  TournamentsEventController& EventController() const { return *_eventController; }
  ITournamentsUiController& UiController() const { return *_uiController; }
  ITournamentsAwardsController& AwardsController() const { return *_awardsController; }
  TournamentsStatsEventsController& StatsEventsController() const { return *_stats; }
  /// Deep links open screens once the UI lane has set this.
  std::function<bool(const std::string&)> deepLinkHandler;

 private:
  bool _isEnabled = false;
  TournamentsInitializationData _data;
  TournamentsSettings _settings;
  TournamentsServicesPtr _services;
  std::shared_ptr<AppInfoProvider> _appInfo;
  std::shared_ptr<TournamentsStatsEventsController> _stats;
  std::shared_ptr<TimeStampController> _clock;
  std::shared_ptr<PlayerEntryFontsProvider> _fontsProvider;
  std::shared_ptr<ITournamentsUiController> _uiController;
  std::shared_ptr<ITournamentsAwardsController> _awardsController;
  std::shared_ptr<TournamentsBackendController> _backendController;
  std::shared_ptr<TournamentsEventController> _eventController;
};

}  // namespace tessaly::tournaments
