/*
 * Builds the sub-controllers, wires them to the host's services and starts the flow of the master
 * config. The constructor only creates the objects; `Initialize` validates the host's record,
 * consults the remote switch, initialises the sub-controllers and then the event types, and
 * finally reads the cached config and requests a new one. Three process-wide variables hold the
 * instance and its two state flags, and only the registered instance clears them on destruction. A
 * failed validation or a switch that is off ends `Initialize` early, with `IsInitialized` still
 * false.
 */
#include "events/framework/events_controller.h"

#include "events/conditions/sub_controller_start_conditions.h"
#include "events/framework/network/sub_controller_master_config.h"
#include "events/framework/network/sub_controller_network.h"
#include "events/framework/settings/event_core_settings.h"
#include "events/framework/settings/event_core_settings_network.h"
#include "events/framework/settings/event_core_settings_scene.h"
#include "events/packages/sub_controller_packages.h"
#include "events/processing/processor/sub_controller_events_processor.h"
#include "events/processing/public_api/sub_controller_public_api.h"
#include "events/processing/sub_controllers/sub_controller_awards.h"
#include "events/processing/sub_controllers/sub_controller_banners_adapter.h"
#include "events/processing/sub_controllers/sub_controller_localization.h"
#include "events/processing/sub_controllers/sub_controller_rewards.h"
#include "events/processing/sub_controllers/sub_controller_themes.h"
#include "events/processing/timers/events_timer_behaviour.h"
#include "events/ui/sub_controller_ui.h"
#include "platform/config/config_controller.h"

namespace tessaly::events {

namespace {

EventsController* gInstance = nullptr;
bool gIsEnabled = false;
bool gIsInitialized = false;

}  // namespace

bool EventsControllerInitializationManagers::ValidateManagers(std::string& error) const {
  error.clear();
  // Messages accumulate instead of stopping at the first gap, so one pass reports each missing
  // member.
  const auto require = [&error](bool isPresent, std::string_view message) {
    if (!isPresent) error += message;
  };
  require(static_cast<bool>(Settings), "Settings is null. ");
  // The nested settings can be tested only when the record itself exists; if it is null, only its
  // own message appears.
  if (Settings) {
    require(static_cast<bool>(Settings->Network), "Settings.Network is null. ");
    require(static_cast<bool>(Settings->Scene), "Settings.Scene is null. ");
    require(static_cast<bool>(Settings->Ui), "Settings.Ui is null. ");
  }
  require(AdapterUi != nullptr, "AdapterUi is null. ");
  require(AdapterLevels != nullptr, "AdapterLevels is null. ");
  require(AdapterTutorial != nullptr, "AdapterTutorial is null. ");
  require(AdapterBanner != nullptr, "AdapterBanner is null. ");
  require(AdapterRewards != nullptr, "AdapterRewards is null. ");
  require(AppController != nullptr, "AppController is null. ");
  require(ConfigController != nullptr, "ConfigController is null. ");
  require(AbController != nullptr, "AbController is null. ");
  require(ZorUtils != nullptr, "ZorUtils is null. ");
  require(ZNetwork != nullptr, "ZNetwork is null. ");
  require(Zendesk != nullptr, "Zendesk is null. ");
  require(Awards != nullptr, "Awards is null. ");
  return error.empty();
}

EventsController::EventsController() {
  // A second controller keeps all its sub-controllers null. It does not take over when the first
  // one goes, because `gInstance` is assigned only at the end of this constructor.
  if (gInstance) return;
  _network = std::make_shared<SubControllerNetwork>(*this);
  _masterConfig = std::make_shared<SubControllerMasterConfig>(*this);
  _packages = std::make_shared<SubControllerPackages>(*this);
  _eventsProcessor = std::make_shared<SubControllerEventsProcessor>(*this);
  _bannersAdapter = std::make_shared<SubControllerBannersAdapter>(*this);
  _ui = std::make_shared<SubControllerUi>(*this);
  _localization = std::make_shared<SubControllerLocalization>();
  _themes = std::make_shared<SubControllerThemes>();
  _startConditions = std::make_shared<SubControllerStartConditions>();
  _awards = std::make_shared<SubControllerAwards>();
  _rewards = std::make_shared<SubControllerRewards>();
  _client = std::make_shared<SubControllerClient>();
  _publicApi = std::make_shared<SubControllerPublicApi>(*this);
  // Published once whole, so that a constructor that throws leaves no pointer to the memory it gives back.
  gInstance = this;
}

// The check keeps the end of an inert controller from clearing the state of the live one.
EventsController::~EventsController() {
  // The root goes with the run that made it: an application started again in the same process gets a fresh one.
  if (gInstance != this) return;
  gInstance = nullptr;
  gIsEnabled = false;
  gIsInitialized = false;
}

EventsController* EventsController::Instance() {
  return gInstance;
}

bool EventsController::IsEnabled() {
  return gIsEnabled;
}

bool EventsController::IsInitialized() {
  return gIsInitialized;
}

bool EventsController::CheckIsEnabled() {
  // The conditional yields a temporary pointer, whose life this reference extends to the end of
  // the function. With no managers it is null and the switch reads as off.
  const auto& config = _managers ? _managers->ConfigController : nullptr;
  // A missing key falls back to 1, so the framework runs unless the config holds another value.
  gIsEnabled = config && config->GetConfigValue("events_core_enabled", 1) == 1;
  return gIsEnabled;
}

namespace {

/// What every event type reads of a package of each type: a package serves whichever type asks for it. The types hold
/// the packages' door, which holds this: it must not hold them.
PackageNeedsOf PackageNeedsOfTypes(const std::optional<std::vector<std::shared_ptr<IEventTypeController>>>& types) {
  // The weak pointers are copied once, when the packages are initialised. Strong ones would close
  // an ownership cycle through the event types, and neither side would be freed.
  std::vector<std::weak_ptr<IEventTypeController>> weak;
  if (types) weak.assign(types->begin(), types->end());
  return [weak = std::move(weak)](std::uint32_t packageType) {
    net::PackageNeeds needs;
    for (const auto& each : weak) {
      const std::shared_ptr<IEventTypeController> type = each.lock();
      // Covers both a type that has since been destroyed and an entry that was null from the
      // start.
      if (!type) continue;
      for (net::PackageNeed& need : type->PackageNeeds(packageType)) needs.push_back(std::move(need));
    }
    return needs;
  };
}

}  // namespace

void EventsController::Initialize(std::shared_ptr<EventsControllerInitializationManagers> initializationManagers,
                                  EventsServices services) {
  if (gInstance != this || !_network) {
    throw base::InvalidOperationError("Only the first EventsController can be initialised");
  }
  // `_managers` is set only after validation passes. A call that failed validation can therefore
  // be repeated, while a call stopped by the remote switch cannot.
  if (_managers) throw base::InvalidOperationError("EventsController is initialised already");
  std::string error;
  if (!initializationManagers || !initializationManagers->ValidateManagers(error)) {
    gIsEnabled = false;
    return;
  }
  // Stored before `CheckIsEnabled`, which reads the config controller from this member.
  _managers = std::move(initializationManagers);
  _services = std::move(services);
  const EventsControllerInitializationManagers& managers = *_managers;
  // Leaving here means no session subscription and no initialised sub-controller or event type.
  if (!CheckIsEnabled()) return;

  managers.AppController->SessionStateChanged.Subscribe(
      this, [this](platform::ZorSessionState state) { EventsTimersOnSessionStateChanged(state, _services.Timers()); });
  // Filled before the event types are initialised below, as this is the set of sub-controllers
  // each of them receives.
  _initializationData = {_packages, _ui, _localization, _themes, _startConditions, _awards, _rewards, _client};
  if (managers.ClearCachedConfig) _masterConfig->RemoveCachedMasterConfig();

  _network->Initialize(managers.ZNetwork, managers.Settings->Network, managers.AppController, managers.AbController,
                       managers.AdapterBanner);
  _masterConfig->Initialize(managers.AppController);
  // Receives a callback instead of the types themselves, so needs are gathered from the living
  // types at each call.
  _packages->Initialize(managers.AppController, managers.ZorUtils, PackageNeedsOfTypes(managers.EventTypeControllers));
  _eventsProcessor->Initialize(managers.EventTypeControllers, managers.DisabledNewEventsSubs);
  _bannersAdapter->Initialize();
  _ui->Initialize(managers.Settings->Scene, managers.Settings->Ui, managers.AdapterUi, managers.Zendesk);
  _localization->Initialize(_services.localization);
  _themes->Initialize();
  _startConditions->Initialize(managers.AppController.get(), managers.AdapterTutorial.get(),
                               managers.AdapterLevels.get(), _services.timers);
  _awards->Initialize(managers.Awards);
  _rewards->Initialize(managers.AdapterRewards);
  _client->Initialize(managers.AdapterLevels);
  _publicApi->Initialize(managers.AdapterLevels);

  bool needClearConfig = false;
  if (managers.EventTypeControllers) {
    for (const auto& type : *managers.EventTypeControllers) {
      if (!type) continue;
      bool typeNeedsClear = false;
      // A fresh flag for each type keeps a later one from overwriting an earlier request: answers
      // of true, then false, still clear the cache.
      type->Initialize(_initializationData, typeNeedsClear);
      needClearConfig = needClearConfig || typeNeedsClear;
    }
  }
  _eventsProcessor->SendAnalyticsInitialAvailability();
  // The cache is read only after each type has had its say; one request to clear is enough to
  // delete it unread.
  if (needClearConfig) {
    _masterConfig->RemoveCachedMasterConfig();
  } else {
    _masterConfig->ReadCachedMasterConfig();
  }
  // Set ahead of the two requests, so code that runs inside them already sees `IsInitialized` as
  // true.
  gIsInitialized = true;
  _masterConfig->RequestCachedMasterConfig();
  _masterConfig->RequestMasterConfig();
}

}  // namespace tessaly::events
