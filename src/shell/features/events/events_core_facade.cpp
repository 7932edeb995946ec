/*
 * Starts the events framework for the shell and passes the shell's requests on to it. OnInitialize
 * builds the host adapters, gives them to the controller together with the application's services,
 * and then wraps parts of the controller's public API for level reports, popups and widgets.
 * Banners, game mode, reminders and links are registered only if the framework turns out to be
 * enabled. Without a feature config there is no controller, and the public methods answer null or
 * false or leave their target alone.
 */
#include "shell/features/events/events_core_facade.h"

#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "shell/features/events/event_preparation_facade.h"
#include "shell/features/events/event_preparation_feature_config.h"

#include "awards/core/awards_manager.h"
#include "core/di/project_context.h"
#include "core/timers/wall_clock_timers.h"
#include "events/framework/events_controller.h"
#include "events/framework/settings/event_core_settings.h"
#include "events/framework/settings/event_core_settings_scene.h"
#include "events/processing/public_api/sub_controller_public_api.h"
#include "events/processing/sub_controllers/sub_controller_banners_adapter.h"
#include "game/saving/game_profile_manager.h"
#include "net/queue/z_network.h"
#include "platform/app/app_controller.h"
#include "platform/config/ab_controller.h"
#include "platform/config/config_controller.h"
#include "platform/support/support_desk.h"
#include "platform/utils/device_utils.h"
#include "presentation/localization/localization_controller.h"
#include "shell/adapters/awards_initializer.h"
#include "shell/deeplinks/deeplink_handler.h"
#include "shell/features/events/core_event_type.h"
#include "shell/features/events/events_core_adapters.h"
#include "shell/features/events/events_core_banners.h"
#include "shell/features/events/events_core_feature_config.h"
#include "shell/features/events/events_core_links.h"
#include "shell/features/events/widget_adapters_provider.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/modes/strategies/events_core_game_mode_strategy.h"
#include "shell/notifications/local_notification_scheduler.h"
#include "shell/windows/menu/banners_provider_controller.h"
#include "shell/windows/popups/events_core_popup_providers.h"
#include "storage/local_storage/local_storage.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::shell {

// The config routes each event to the type of its number: the preparation event must answer to the number that the
// events backend gives it.
static_assert(preparation_event::kEventTypeId == EventTypeId(CoreEventType::PreparationForHoliday));

/// The framework's popups as the shell's popup providers see them.
class EventsCoreFacade::PopupApi final : public base::Object, public IEventsPopupApi {
 public:
  // Passes the framework's popup request on as this object's own event, so that subscribers of the
  // shell's interface need not know the framework's type. The API is kept by reference and must
  // outlive this object.
  explicit PopupApi(events::EventsPublicApiUi& api) : _api(api) {
    _api.ShowPopupRequest.Subscribe(this, [this] { ShowPopupRequest.Raise(); });
  }

  bool TryShowPopup(base::Action onPopupClosed) override { return _api.TryShowPopup(std::move(onPopupClosed)); }
  bool TryShowPopupOnWinScreen(base::Action onPopupClosed) override {
    return _api.TryShowPopupOnWinScreen(std::move(onPopupClosed));
  }

 private:
  events::EventsPublicApiUi& _api;
};

EventsCoreFacade::EventsCoreFacade(base::Ref<EventsCoreFeatureConfig> featureConfig)
    : _featureConfig(std::move(featureConfig)) {
  // The controller exists only with a config. A null _eventsController is what PublicApi and
  // OnInitialize later test to tell that the feature is absent.
  if (_featureConfig) _eventsController = std::make_shared<events::EventsController>();
  // AwardsInitializer and LocalStorage are declared here although OnInitialize does not fetch
  // them, so its GetInstance calls alone do not tell what belongs in this list.
  DependsOn<awards::AwardsManager, platform::IZorAppController, platform::IConfigController, AwardsInitializer,
            platform::IZorUtils, net::ZNetwork, platform::IZorZendesk, GameModeController, storage::LocalStorage,
            LocalNotificationScheduler, platform::IZorAbController, game::GameProfileManager>();
}

EventsCoreFacade::~EventsCoreFacade() = default;

// Reads static state of the controller class and needs no facade, which lets OnInitialize hand it
// to the banners provider as a plain function. It says nothing about whether this facade has a
// controller of its own.
bool EventsCoreFacade::IsFrameworkReady() {
  return events::EventsController::IsEnabled() && events::EventsController::IsInitialized();
}

bool EventsCoreFacade::IsEnabled() const {
  return IsFrameworkReady();
}

std::shared_ptr<events::SubControllerPublicApi> EventsCoreFacade::PublicApi() const {
  return _eventsController ? _eventsController->PublicApi() : nullptr;
}

std::shared_ptr<IEventsLevelSender> EventsCoreFacade::AppStateSender() const {
  return _appStateSender;
}

EventPlayRequestPtr EventsCoreFacade::LastPlayRequest() const {
  // Null until OnInitialize has made the level adapter; afterwards it is whatever request that
  // adapter cached last.
  return _adapterLevels ? _adapterLevels->LastRequest() : nullptr;
}

void EventsCoreFacade::OnInitialize() {
  using core::ProjectContext;
  // With nothing to run, the facade still reports itself initialised. The adapters and API
  // wrappers stay null, which is why the methods below test them.
  if (!_featureConfig || !_eventsController) return SetInitialized();

  const auto gameProfile = ProjectContext::GetInstance<game::GameProfileManager>();
  const auto gameModes = ProjectContext::GetInstance<GameModeController>();
  _adapterUi = std::make_shared<EventsAdapterUi>();
  // LevelsCounter adds up the completed levels in its constructor, so the total is in place before
  // the framework is initialised with this adapter.
  _adapterLevels = std::make_shared<EventsAdapterLevels>(std::make_shared<LevelsCounter>(gameProfile),
                                                         std::make_shared<DummySegmentationResolver>(),
                                                         std::make_shared<DummyGameStartRequestHandler>(gameModes));
  _adapterTutorial = std::make_shared<EventsAdapterTutorial>(gameProfile);
  _adapterBannerType = std::make_shared<EventsAdapterBannerType>();
  _adapterRewards = std::make_shared<EventsAdapterRewards>();

  auto managers = std::make_shared<events::EventsControllerInitializationManagers>();
  // Without a type no master config is asked for.
  managers->EventTypeControllers = std::vector<std::shared_ptr<events::IEventTypeController>>{};
  // This config field is optional. Without it the list of types is still set, but empty.
  if (_featureConfig->PreparationFeatureConfig()) {
    managers->EventTypeControllers->push_back(
        CreatePreparationController(_featureConfig->PreparationFeatureConfig()->SettingsData()));
  }
  managers->Settings = _featureConfig->EventsCoreSettings();
  managers->AdapterUi = _adapterUi;
  managers->AdapterLevels = _adapterLevels;
  managers->AdapterTutorial = _adapterTutorial;
  managers->AdapterBanner = _adapterBannerType;
  managers->AdapterRewards = _adapterRewards;
  managers->AppController = ProjectContext::GetInstance<platform::IZorAppController>();
  managers->ConfigController = ProjectContext::GetInstance<platform::IConfigController>();
  managers->AbController = ProjectContext::GetInstance<platform::IZorAbController>();
  managers->ZorUtils = ProjectContext::GetInstance<platform::IZorUtils>();
  managers->ZNetwork = ProjectContext::GetInstance<net::ZNetwork>();
  managers->Zendesk = ProjectContext::GetInstance<platform::IZorZendesk>();
  managers->Awards = ProjectContext::GetInstance<awards::AwardsManager>();
  // Every manager has to be filled in before this call, and the public API is used only after it.
  _eventsController->Initialize(managers, Services());

  // The wrappers made below keep references into this API instead of owning it, so the controller
  // must outlive them. Within the facade the member order sees to that: members are destroyed in
  // reverse, and _eventsController is declared ahead of the sender, the widget provider and the
  // popup API.
  auto& api = *_eventsController->PublicApi();
  _appStateSender = std::make_shared<EventsCoreAppStateSender>(api.Levels);
  _popupApi = std::make_shared<PopupApi>(api.Ui);
  _widgetAdaptersProvider = std::make_shared<WidgetAdaptersProvider>(api.Ui);

  // Switched off, the framework has no mode, reminder or link to offer, and the first provider of a mode is the one
  // that stays: the mode is left free.
  if (events::EventsController::IsEnabled()) {
    // The readiness check is passed as a function, not as a value, so it can be asked again later
    // and follow the framework's state beyond this moment.
    ProjectContext::GetInstance<BannersProviderController>()->Register(
        std::make_shared<EventsCoreBannersControllerProvider>(_featureConfig, _eventsController->BannersAdapter(),
                                                              &EventsCoreFacade::IsFrameworkReady));
    gameModes->RegisterGameModeProvider(GameMode::EventsCoreBase, std::make_shared<EventsCoreGameModeProviderBase>());
    ProjectContext::GetInstance<LocalNotificationScheduler>()->Add(
        std::make_shared<EventsCoreNotificationAdapter>(api.Events));
    ProjectContext::GetInstance<DeeplinkHandler>()->AddFeature(
        std::make_shared<EventsCoreDeeplinkController>(api.Events));
    AddSceneSettings();
  }
  // Comes last, so the facade counts as initialised only when its wrappers and registrations are
  // in place.
  SetInitialized();
}

// Both services are handed over as functions that look up the instance on each call, so no
// instance is fetched or held while this structure is built.
events::EventsServices EventsCoreFacade::Services() {
  return {
      .timers = [] { return core::WallClockTimers::Instance(); },
      .localization = [] { return presentation::LocalizationControllerBase::Instance(); },
  };
}

void EventsCoreFacade::AddSceneSettings() {
  // No one else adds the framework's window templates, and without them the common popups and the event types'
  // screens find none. Each scene has a windows manager of its own, so the adapter adds them to whichever it hands
  // out, the Menu scene's included while it is opening its first window.
  const auto& settings = _featureConfig->EventsCoreSettings();
  // Settings without a scene part leave the adapter with its empty reference.
  if (settings && settings->Scene) _adapterUi->SetSceneSettings(base::Ref<ui::UiSceneSettingsBase>(settings->Scene));
}

bool EventsCoreFacade::OpenEventScreen(const EventPlayRequestPtr& request, std::string_view placement) {
  const auto api = PublicApi();
  // The order of the tests matters: the request is dereferenced only after it and the API are
  // known to be non-null. A null request, a framework that is not ready or a missing API gives
  // false. The local api pointer shares ownership, so the API stays alive during the call.
  return request && IsEnabled() && api && api->Ui.OpenEventScreen(*request, placement);
}

std::shared_ptr<events::IEventTypeController> EventsCoreFacade::CreatePreparationController(
    EventPreparationSettingsData settings) {
  return event_preparation::CreateController(std::move(settings));
}

std::shared_ptr<IPopUpProvider> EventsCoreFacade::TryCreatePopUpProvider(base::Action onComplete) {
  // Both tests are needed. The framework's flags are static and do not show that this facade has
  // built its popup API, while the popup API is built even when the framework is switched off. The
  // caller must expect null, in which case onComplete is not called.
  if (!IsEnabled() || !_popupApi) return nullptr;
  return std::make_shared<EventsCorePopupProviderMainScreen>(_popupApi, std::move(onComplete));
}

std::shared_ptr<IPopUpProvider> EventsCoreFacade::TryCreateWinScreenPopUpProvider(base::Action onComplete) {
  // The same conditions as for the main screen; only the kind of provider differs.
  if (!IsEnabled() || !_popupApi) return nullptr;
  return std::make_shared<EventsCorePopupProviderWinScreen>(_popupApi, std::move(onComplete));
}

void EventsCoreFacade::GetWidgetsAdapters(GameMode gameMode,
                                          std::vector<std::shared_ptr<IWinScreenWidgetAdapter>>& targetList) {
  // Depends only on the provider having been built, not on IsEnabled, because OnInitialize creates
  // it for a disabled framework too. Before that the target list is left untouched.
  if (_widgetAdaptersProvider) _widgetAdaptersProvider->GetWidgetsAdapters(gameMode, targetList);
}

}  // namespace tessaly::shell
