/*
 * Wires the event type together and connects it to the framework. The constructor makes the files
 * and sub-controllers and gives the processor a first set of services, made of the game's part and
 * the type's own. `OnInitialize` then registers the features, adds the framework's services to a
 * copy of that set, and hands it back through the processor's `Initialize`. Most services are
 * closures that look up a sub-controller when called, which lets parts refer to each other before
 * all of them exist. The remaining methods answer the framework by passing the question on to the
 * part that knows.
 */
#include "preparation_event/controller/event_preparation_controller.h"

#include "core/extensions/date_times.h"
#include "core/screen/screen_utils.h"
#include "core/utils/application_utils.h"
#include "core/utils/z_time.h"
#include "events/conditions/sub_controller_start_conditions.h"
#include "events/packages/common_event_packages_service.h"
#include "events/packages/sub_controller_packages.h"
#include "events/processing/sub_controllers/sub_controller_awards.h"
#include "events/processing/sub_controllers/sub_controller_localization.h"
#include "events/processing/sub_controllers/sub_controller_rewards.h"
#include "events/processing/sub_controllers/sub_controller_themes.h"
#include "events/toolkit/localization/event_translations.h"
#include "events/toolkit/themes/common_event_themes_controller.h"
#include "events/ui/sub_controller_ui.h"
#include "platform/app/app_controller.h"
#include "platform/config/config_controller.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/data/preparation_data_files.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/package_needs.h"
#include "preparation_event/sub_controllers/event_preparation_sounds_settings.h"
#include "preparation_event/sub_controllers/preparation_event_feature_notifications.h"
#include "preparation_event/sub_controllers/preparation_event_feature_win_screen_widgets.h"
#include "preparation_event/sub_controllers/sub_controller_banner.h"
#include "preparation_event/sub_controllers/sub_controller_deep_link.h"
#include "preparation_event/sub_controllers/sub_controller_levels.h"
#include "preparation_event/sub_controllers/sub_controller_processor.h"
#include "preparation_event/sub_controllers/sub_controller_sounds.h"
#include "presentation/localization/files/authored_files.h"
#include "presentation/sound/sound_engine_settings.h"
#include "ui/feature_data/feature_themes.h"

namespace tessaly::preparation_event {
namespace {

// Does not own the controller; whoever made it does. Set at the end of the constructor and cleared
// in the destructor.
EventPreparationController* gInstance = nullptr;

}  // namespace

EventPreparationController* EventPreparationController::Instance() {
  return gInstance;
}

// The order of construction matters: the services carry plain pointers to the files and the UI, so
// those are made before the processor that receives them. The order of the members in the class
// matters too. Members go in reverse, so `_processor` is released before `_ui`, `_files` and
// `_adapter`, to which its services point. Keep it declared after them.
EventPreparationController::EventPreparationController(
    std::shared_ptr<IEventPreparationAdapter> adapter, std::shared_ptr<platform::IZorAppController> appController,
    std::shared_ptr<platform::IConfigController> configController, std::shared_ptr<storage::LocalStorage> localStorage,
    base::Ref<EventPreparationSoundsSettings> soundsSettings, std::vector<int> gameModes,
    GameModesByLevelsMode gameModesForDefaultWidget, GameModesByLevelsMode gameModesForPromoWidget,
    bool isEnabledDefaultValue, PreparationServices game)
    : _adapter(std::move(adapter)),
      _appController(std::move(appController)),
      _configController(std::move(configController)),
      _soundsSettings(std::move(soundsSettings)),
      _gameModes(std::move(gameModes)),
      _gameModesForDefaultWidget(std::move(gameModesForDefaultWidget)),
      _gameModesForPromoWidget(std::move(gameModesForPromoWidget)),
      _isEnabledDefaultValue(isEnabledDefaultValue) {
  // The third argument points into `_appController`, or is null without one. The controller holds
  // that object in a member declared before `_files`, so it is still held while the files are
  // destroyed.
  _files = std::make_unique<PreparationDataFiles>(localStorage,
                                                  core::ApplicationUtils::OpsSaveDirectory() / kModuleDirectory,
                                                  _appController ? &_appController->SessionStateChanged : nullptr);
  // The banner is made before the processor, so this looks the processor up at each call and gives
  // an empty list until it exists.
  const auto liveEvents = [this] {
    return _processor ? _processor->Events() : std::vector<std::shared_ptr<PreparationEvent>>{};
  };
  _banner = std::make_shared<SubControllerBanner>(*this, liveEvents);
  _ui = std::make_unique<SubControllerUi>(*this);
  // Both closures read at call time: the processor is not made yet, and the framework's packages
  // are looked up anew on each request.
  _levels = std::make_shared<SubControllerLevels>(
      [this](std::uint32_t eventId) { return _processor ? _processor->GetEvent(eventId) : nullptr; },
      [this] { return CoreInitializationData().Packages; });

  // From here the game's part is extended in place: what the game set and the lines below don't
  // name, such as its texts, passes through unchanged. The pointers lend and don't own.
  PreparationServices services = std::move(game);
  services.files = _files.get();
  services.adapter = _adapter.get();
  services.ui = _ui.get();
  // The device's clock where the game gives none, as the Parts' times are its local wall clock.
  if (!services.now) services.now = [] { return core::ToUnixTimestamp(core::ZTime::Now()); };
  // These three let an event ask for its banner or a level without knowing the sub-controllers.
  // They capture `this`, so they must not be called once the controller is gone.
  services.requestShowBanner = [this](PreparationEvent& event) { _banner->RequestShowBanner(event); };
  services.requestHideBanner = [this](std::uint32_t eventId) { _banner->RequestHideBanner(eventId); };
  services.requestLevel = [this](events::EventPlayRequestPtr request) { _levels->RequestLevel(std::move(request)); };
  // The services are moved away here, so `OnInitialize` later starts from the processor's set, not
  // from a member of this class.
  _processor = std::make_shared<SubControllerProcessor>(std::move(services));
  _sounds = std::make_unique<SubControllerSounds>();
  _themes = std::make_shared<events::CommonEventThemesController>(kEventTypeId);
  // Published only once whole: no reader finds a controller without its processor, and a constructor that throws
  // leaves no pointer to the memory it gives back.
  if (!gInstance) gInstance = this;
}

EventPreparationController::~EventPreparationController() {
  // Only the published controller clears the pointer. If a second one was made meanwhile, its end
  // changes nothing, and the end of the first doesn't promote it: the pointer stays null until
  // another is constructed.
  if (gInstance == this) gInstance = nullptr;
}

const PreparationServices& EventPreparationController::Services() const {
  return _processor->Services();
}

std::string EventPreparationController::EventTypeName() const {
  return std::string(kEventTypeName);
}
std::uint32_t EventPreparationController::EventTypeId() const {
  return kEventTypeId;
}
std::string EventPreparationController::Version() const {
  return std::string(kModuleVersion);
}
std::string EventPreparationController::ModuleDirectory() const {
  return std::string(kModuleDirectory);
}

// This and the other providers refer to members made in the constructor, so they can be asked for
// before `OnInitialize` and stay valid as long as the controller does.
events::IEventTypeProviderBanner& EventPreparationController::ProviderBanner() {
  return *_banner;
}
events::IEventTypeProviderLevels& EventPreparationController::ProviderLevels() {
  return *_levels;
}
events::IEventTypeProviderEventsStates& EventPreparationController::ProviderEventsStates() {
  return *_processor;
}

bool EventPreparationController::CheckIsEnabled() {
  const int fallback = _isEnabledDefaultValue ? 1 : 0;
  // Only the value 1 enables the type; a configured 0 or 2 disables it. The default counts when
  // the key has no value, and also when there is no config controller: with a default of true, 1
  // is compared with 1 and the type is on.
  return (_configController ? _configController->GetConfigValue<int>(kEnabledKey, fallback) : fallback) == 1;
}

// Runs in three steps: register the features, complete the services, then initialise the
// sub-controllers with them. The closures below copy the framework's shared pointers, so those
// objects live as long as the closures and a missing one is handled at each call.
void EventPreparationController::OnInitialize(bool& needClearConfig) {
  const std::shared_ptr<events::SubControllerLocalization> localization = CoreInitializationData().Localization;
  AddFeature<events::IEventTypeFeatureNotifications>(std::make_shared<PreparationEventFeatureNotifications>(
      [this] { return _processor->Events(); },
      [this, localization](std::string_view key, std::uint32_t eventId) -> std::optional<std::string> {
        // The key goes to `_reads` before the null check, so a text is held against the stated
        // needs even on a run without localization.
        _reads.ExpectText(key);
        if (!localization) return std::nullopt;
        return localization->GetTranslation(key, kEventTypeId, eventId, false, false);
      }));
  // A deep link opens the event's screen with "g_event_reminder" as its source argument; the
  // result of the opening goes back to the feature.
  AddFeature<events::IEventTypeFeatureDeeplink>(std::make_shared<SubControllerDeepLink>(
      [this] { return _processor->Events(); },
      [this](std::uint32_t eventId) { return _ui->OpenEventScreen(eventId, "g_event_reminder"); }));
  AddFeature<events::IEventTypeFeatureAnyLevels>(
      std::make_shared<PreparationEventFeatureAnyLevels>([this] { return _processor->Events(); }, _gameModes));
  AddFeature<events::IEventTypeFeatureWinScreenWidgets>(std::make_shared<PreparationEventFeatureWinScreenWidgets>(
      [this] { return _processor->Events(); }, _gameModesForDefaultWidget, _gameModesForPromoWidget));

  // The framework's services reach the events through the processor's copy of these.
  const events::EventInitializationData& data = CoreInitializationData();
  // A copy that already holds the constructor's part: files, UI, adapter, clock and the banner and
  // level requests. Assign only what the framework adds; starting from an empty set would lose the
  // rest.
  PreparationServices services = _processor->Services();
  services.themes = data.Themes;
  services.translations = events::IEventTranslations::Of(localization, services.texts);
  services.packages = events::ICommonEventPackagesService::Of(data.Packages);
  const std::shared_ptr<events::SubControllerPackages> packages = data.Packages;
  // As with texts, the asset is named to `_reads` first, whether or not there are packages.
  // Without them the caller gets null.
  services.readZvrResource = [this, packages](const events::MasterConfigEventPackage& package, std::string_view name) {
    _reads.ExpectAsset(package, name);
    return packages ? packages->GetZvrResourceBytes(package.PackageType, package.PackageId, name) : nullptr;
  };
  services.loadBundleAsset = [this, packages](const events::MasterConfigEventPackage& package, std::uint32_t eventId,
                                              std::string_view name) {
    _reads.ExpectAsset(package, name);
    return packages ? packages->GetBundleResource<engine::Asset>(package.PackageType, package.PackageId, eventId, name)
                    : base::Ref<engine::Asset>{};
  };
  services.keepMadeBy = [this](const std::function<void()>& read) { Ui().KeepMadeBy(read); };
  // A hold names the package and the event, while a release names the package alone. Without
  // packages a hold gives null and a release does nothing.
  services.holdBundle = [packages](const events::MasterConfigEventPackage& package, std::uint32_t eventId) {
    return packages ? packages->HoldBundle(package.PackageType, package.PackageId, eventId)
                    : std::shared_ptr<engine::Bundle>{};
  };
  services.releaseBundle = [packages](const events::MasterConfigEventPackage& package) {
    if (packages) packages->ReleaseBundle(package.PackageType, package.PackageId);
  };
  const std::shared_ptr<events::SubControllerStartConditions> conditions = data.StartConditions;
  // Gives an empty list when there is no conditions controller and when it returns nothing, so the
  // caller can't tell these from a map that made no conditions. `unknown` is filled for this call
  // only and is not passed on.
  services.startConditions = [conditions](const events::StartConditionsMap& map, std::uint32_t eventId) {
    std::vector<std::shared_ptr<events::IEventStartCondition>> known;
    if (!conditions) return known;
    std::optional<events::StartConditionsMap> unknown;
    if (auto made = conditions->GetConditions(map, unknown, kEventTypeId, eventId)) {
      known.assign(made->begin(), made->end());
    }
    return known;
  };
  // Themes are kept by event and Part in the type's own `_themes`. `removeThemes` must get the
  // same pair, or the provider added here stays.
  services.addThemes = [this](std::uint32_t eventId, std::uint32_t part, base::Ref<ui::FeatureThemes> themes) {
    _themes->AddThemesProvider(eventId, part, std::make_shared<events::FeatureThemesEventProvider>(std::move(themes)));
  };
  services.removeThemes = [this](std::uint32_t eventId, std::uint32_t part) {
    _themes->RemoveThemesProvider(eventId, part);
  };
  // Texts go to the framework's localization under the type, the event and the part's name, and
  // `removeTexts` finds them by the same three. Without localization both do nothing.
  services.addTexts = [localization](std::uint32_t eventId, std::string_view part,
                                     const presentation::LocalizationTextFiles& files) {
    if (!localization) return;
    localization->TryAddLocalizationEvent(
        localization->CreateAdditionalProvider(kEventTypeId, eventId, files, part, 0, true));
  };
  services.removeTexts = [localization](std::uint32_t eventId, std::string_view part) {
    if (localization) localization->TryRemoveLocalizationEvent(kEventTypeId, eventId, part);
  };
  // `sounds` is passed by reference, again under the event and Part that `removeSounds` takes.
  services.addSounds = [this](std::uint32_t eventId, std::uint32_t part, presentation::ISoundEngineSettings& sounds) {
    _sounds->AddSettings(eventId, part, sounds);
  };
  services.removeSounds = [this](std::uint32_t eventId, std::uint32_t part) { _sounds->RemoveSettings(eventId, part); };
  const std::shared_ptr<events::SubControllerAwards> awards = data.Awards;
  services.claimAward = [awards](std::uint32_t awardId) {
    if (awards) awards->ClaimAward(awardId, true);
  };
  services.cacheAward = [awards](std::uint32_t awardId) {
    if (awards) awards->CacheAward(awardId);
  };
  const std::shared_ptr<events::SubControllerClient> client = data.Client;
  // The segment is raised to 0 before the cast: -1 becomes 0, where a bare cast would give
  // 4294967295. It is asked for at each call, so a segment that changes during the run is seen.
  services.segment = [client] { return client ? static_cast<std::uint32_t>(std::max(client->GetSegment(), 0)) : 0u; };
  const std::shared_ptr<events::SubControllerUi> ui = data.Ui;
  // `ui` is the framework's controller, which is asked to show a popup; `_ui` is the type's own,
  // which opens the finish popups below.
  services.requestShowPopup = [ui] {
    if (ui) ui->RequestShowPopup();
  };
  services.openFinishPopup = [this](PreparationEvent& event, bool isWin, base::Action onPopupClosed) {
    return _ui->OpenFinishPopup(event, isWin, std::move(onPopupClosed));
  };
  services.openVipFinishPopup = [this](PreparationEvent& event, bool isWin, base::Action onPopupClosed) {
    return _ui->OpenVipFinishPopup(event, isWin, std::move(onPopupClosed));
  };
  // The UI is initialised before the processor, whose services open popups through it. The next
  // line moves `services` away, so every service has to be set above it.
  _ui->Initialize(ui, localization);
  _processor->Initialize(std::move(services), _appController.get());
  _sounds->Initialize(_soundsSettings);
  _themes->Initialize(data.Themes);
  // Overwrites whatever the framework passed in. The processor is asked only after its
  // `Initialize`.
  needClearConfig = _processor->IsNewModuleVersion();
}

void EventPreparationController::SetEvents(const std::optional<std::vector<events::MasterConfigEventPtr>>& events) {
  // The optional is passed on as it is, so the processor can tell a missing list from an empty
  // one.
  _processor->SetEvents(events);
}

// Worked out anew at each call. `_reads` calls this too, so the needs stated to the framework are
// the same ones the reads are held against: an asset that a screen starts to read has to be stated
// here as well. A missing adapter counts as no VIP mode.
net::PackageNeeds EventPreparationController::PackageNeeds(std::uint32_t packageType) const {
  // As the screens read them: on this device, and in the modes that the host offers.
  return PreparationPackageNeeds(
      packageType, {.isTablet = core::ScreenUtils::IsTablet(), .withVip = _adapter && _adapter->SupportsVipMode()});
}

std::vector<std::uint32_t> EventPreparationController::GetCachedEvents() {
  return _processor->GetCachedEventsIds(PreparationEventState::Active);
}

}  // namespace tessaly::preparation_event
