#pragma once

#include <memory>
#include <string_view>

#include "base/object.h"
#include "events/framework/events_controller_initialization_managers.h"
#include "events/framework/events_services.h"
#include "events/framework/types/event_initialization_data.h"

namespace tessaly::events {

class SubControllerNetwork;
class SubControllerMasterConfig;
class SubControllerEventsProcessor;
class SubControllerBannersAdapter;
class SubControllerPublicApi;

/// The root of the events framework: it owns the thirteen sub-controllers, decides whether the framework runs at all,
/// initialises the event types the host plugs in, replays the cached master config and asks for a fresh one.
///
/// `IsEnabled` and `IsInitialized` are process-wide, as the host and the public API test them from anywhere. What the
/// framework reaches of the application comes in `EventsServices` at `Initialize`, and nothing inside the framework
/// finds the instance: event types and their widgets are handed the sub-controllers they use. The first controller
/// constructed is the instance; a later one stays inert while it lives. When the instance goes, with the run that
/// made it, the three are cleared, so an application started again in the same process, as a test's relaunch, gets a
/// fresh root.
class EventsController final : public base::Object {
 public:
  static constexpr std::string_view ModuleName = "events.core";
  static constexpr std::string_view ModuleVersion = "1.4.0";

  EventsController();
  ~EventsController() override;

  /// The first controller constructed, while it lives. For the shell that made it and its test drivers only: the
  /// framework's rules and screens are handed what they need.
  static EventsController* Instance();
  /// The result of the last validation and remote switch; false until `Initialize` decides.
  static bool IsEnabled();
  /// True once `Initialize` has run to its end.
  static bool IsInitialized();

  /// The whole start-up, with what the framework reaches of the application. Once only, and only on the instance.
  void Initialize(std::shared_ptr<EventsControllerInitializationManagers> initializationManagers,
                  EventsServices services);
  /// The remote switch "events_core_enabled", which must be exactly 1; also stores `IsEnabled`.
  bool CheckIsEnabled();

  /// Null on an inert controller.
  const std::shared_ptr<SubControllerNetwork>& Network() const { return _network; }
  const std::shared_ptr<SubControllerMasterConfig>& MasterConfig() const { return _masterConfig; }
  const std::shared_ptr<SubControllerPackages>& Packages() const { return _packages; }
  const std::shared_ptr<SubControllerEventsProcessor>& EventsProcessor() const { return _eventsProcessor; }
  const std::shared_ptr<SubControllerBannersAdapter>& BannersAdapter() const { return _bannersAdapter; }
  const std::shared_ptr<SubControllerUi>& Ui() const { return _ui; }
  const std::shared_ptr<SubControllerLocalization>& Localization() const { return _localization; }
  const std::shared_ptr<SubControllerThemes>& Themes() const { return _themes; }
  const std::shared_ptr<SubControllerStartConditions>& StartConditions() const { return _startConditions; }
  const std::shared_ptr<SubControllerAwards>& Awards() const { return _awards; }
  const std::shared_ptr<SubControllerRewards>& Rewards() const { return _rewards; }
  const std::shared_ptr<SubControllerClient>& Client() const { return _client; }
  const std::shared_ptr<SubControllerPublicApi>& PublicApi() const { return _publicApi; }

  /// The record kept after validation; null before.
  const std::shared_ptr<EventsControllerInitializationManagers>& Managers() const { return _managers; }
  const EventInitializationData& InitializationData() const { return _initializationData; }
  const EventsServices& Services() const { return _services; }

 private:
  std::shared_ptr<SubControllerNetwork> _network;
  std::shared_ptr<SubControllerMasterConfig> _masterConfig;
  std::shared_ptr<SubControllerPackages> _packages;
  std::shared_ptr<SubControllerEventsProcessor> _eventsProcessor;
  std::shared_ptr<SubControllerBannersAdapter> _bannersAdapter;
  std::shared_ptr<SubControllerUi> _ui;
  std::shared_ptr<SubControllerLocalization> _localization;
  std::shared_ptr<SubControllerThemes> _themes;
  std::shared_ptr<SubControllerStartConditions> _startConditions;
  std::shared_ptr<SubControllerAwards> _awards;
  std::shared_ptr<SubControllerRewards> _rewards;
  std::shared_ptr<SubControllerClient> _client;
  std::shared_ptr<SubControllerPublicApi> _publicApi;

  std::shared_ptr<EventsControllerInitializationManagers> _managers;
  EventInitializationData _initializationData;
  EventsServices _services;
};

}  // namespace tessaly::events
