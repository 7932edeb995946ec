/*
 * Builds the module's parts, wires them to each other and forwards the host's calls to them.
 * Initialize checks its input and the remote switch before it changes anything, then makes the
 * parts in the order of their dependencies and starts the backend last. Before that the parts are
 * null, so the methods that call into them test _isEnabled first. What the parts report travels
 * through callbacks into the public events that the host can subscribe to.
 */
#include "tournaments/tournaments_controller.h"

#include "base/errors.h"
#include "tournaments/backend/app_info_provider.h"
#include "tournaments/backend/i_tournaments_resource_loader.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/backend/tournaments_backend_controller.h"
#include "tournaments/backend/tournaments_resource_loader.h"
#include "tournaments/i_tournaments_awards_controller.h"
#include "tournaments/i_tournaments_ui_controller.h"
#include "tournaments/records/storage_migration.h"
#include "tournaments/tournaments_event_controller.h"
#include "tournaments/tournaments_stats_events_controller.h"
#include "tournaments/ui/leaderboards/player_entry_fonts_provider.h"

namespace tessaly::tournaments {
namespace {

TournamentsController* gInstance = nullptr;

// A factory that is empty or returns null yields a Twin, so the result is never null and callers
// need no test.
template <class Interface, class Twin>
std::shared_ptr<Interface> MakePart(const std::function<std::shared_ptr<Interface>(TournamentsController&)>& factory,
                                    TournamentsController& root) {
  if (factory) {
    if (auto part = factory(root)) return part;
  }
  return std::make_shared<Twin>();
}

}  // namespace

TournamentsController::TournamentsController() {
  gInstance = this;
}

TournamentsController::~TournamentsController() {
  // With two controllers, destroying the older must leave the newer registered, so only the
  // registered one clears the pointer.
  if (gInstance == this) gInstance = nullptr;
}

TournamentsController* TournamentsController::Instance() {
  return gInstance;
}

void TournamentsController::Initialize(TournamentsInitializationData data, TournamentsSettings settings,
                                       TournamentsServicesPtr services, TournamentsParts parts) {
  // Comes before the switch is read, since that step dereferences data.ConfigController.
  data.CheckRequired();
  if (!services) throw base::ArgumentError("services is null");
  if (_isEnabled || !settings.GetTournamentsEnabled(*data.ConfigController)) return;
  // From here the arguments are moved out, so the code below reads the members instead.
  _data = std::move(data);
  _settings = std::move(settings);
  _services = std::move(services);
  _isEnabled = true;

  TournamentsMigrateToLocalStorageCommand(_data.DataProvider, _data.LocalStorage).Execute();

  _appInfo = std::make_shared<AppInfoProvider>(_settings, _data);
  _stats = std::make_shared<TournamentsStatsEventsController>();
  _clock = std::make_shared<TimeStampController>();
  _fontsProvider = std::make_shared<PlayerEntryFontsProvider>(_settings, _services->Fonts());
  // The factories receive a root without its backend and event controllers, so they may keep the
  // reference but not use those two yet.
  _uiController = MakePart<ITournamentsUiController, NoTournamentsUiController>(parts.makeUiController, *this);
  _awardsController =
      MakePart<ITournamentsAwardsController, NoTournamentsAwardsController>(parts.makeAwardsController, *this);
  _backendController = std::make_shared<TournamentsBackendController>(*this);
  auto loader = parts.makeResourceLoader ? parts.makeResourceLoader(*this) : nullptr;
  if (!loader) loader = MakeTournamentsResourceLoader(*this);
  // Its constructor reads the clock and the services, so both must be set by now.
  _eventController = std::make_shared<TournamentsEventController>(*this, std::move(loader));

  _stats->Initialize([this](const std::string& id) { OnBecameTournamentParticipant.Raise(id); },
                     [this](const std::string& id, int rank) { OnTournamentFinished.Raise(id, rank); });
  // Subscribes to the backend's log-in event, so it must precede the backend's Initialize, whose
  // log-in would otherwise go unheard.
  _eventController->Initialize([this] { TournamentUpdated.Raise(); }, [this] { UserChanged.Raise(); });
  _backendController->Initialize();
}

TournamentModelServices TournamentsController::ModelServices() const {
  return {.localStorage = _data.LocalStorage, .clock = _clock, .stats = _stats, .uiController = _uiController};
}

bool TournamentsController::OpenTournamentsScreenFromDeeplink(const std::string& deepLink) {
  // False as well while deepLinkHandler is unset.
  return _isEnabled && deepLinkHandler && deepLinkHandler(deepLink);
}

bool TournamentsController::TryShowPendingPopUp() {
  return _isEnabled && _uiController->TryShowPendingPopUp();
}

void TournamentsController::IsBannerActive(bool isActive) {
  // While this is true, the event controller's FinishEvent leaves unloading the resources to the
  // banner.
  if (_isEnabled) _eventController->IsBannerActive = isActive;
}

void TournamentsController::MigrateToTournamentsModule(const TournamentsMigrationData* migrationData,
                                                       const storage::LocalStorage& localStorage) {
  MigrateToTournamentModuleCommand::Execute(migrationData, localStorage);
}

TournamentEvent* TournamentsController::CurrentTournament() const {
  return _isEnabled ? _eventController->CurrentTournament() : nullptr;
}

}  // namespace tessaly::tournaments
