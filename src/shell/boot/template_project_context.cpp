/*
 * Assembles the program's services in one container. InitContainer binds what can be made at once,
 * in a fixed order: native services, shell services, features and then game services. Work that
 * needs a ready app controller or ready device utilities is left to two callbacks, registered
 * last. The second of these builds local storage and the profiles on top of it, which in turn lets
 * services that wait for the profiles start. The splash leaves only after the feature listener
 * bound here has been initialised.
 */
#include "shell/boot/template_project_context.h"

#include "awards/core/awards_manager_settings.h"
#include "core/data/player_prefs_data_provider.h"
#include "core/json/json_provider.h"
#include "engine/scene/application.h"
#include "game/board/cell_config.h"
#include "game/bots/bot_config_provider.h"
#include "game/config/config_validator.h"
#include "game/levels/bot_difficulty_provider.h"
#include "game/levels/levels_catalog.h"
#include "game/levels/levels_catalog_provider.h"
#include "game/rules/new_features_provider.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "game/saving/migration_120.h"
#include "game/saving/user_profile_manager.h"
#include "game/vocabulary/bot_repeated_words_provider.h"
#include "game/vocabulary/bot_vocabulary_catalog.h"
#include "game/vocabulary/bot_vocabulary_provider.h"
#include "game_screen/ads/tessaly_ads_manager.h"
#include "game_screen/analytics/analytics_manager.h"
#include "game_screen/pool/game_pool.h"
#include "game_screen/popups/zor_popup_provider.h"
#include "net/http/server_settings.h"
#include "net/queue/z_network.h"
#include "platform/app/zor_app_controller.h"
#include "platform/config/zor_ab_controller.h"
#include "platform/config/zor_config.h"
#include "platform/support/zor_zendesk.h"
#include "platform/utils/zor_utils.h"
#include "presentation/themes/theme_manager.h"
#include "presentation/themes/themes_catalog.h"
#include "prompts/rewarded/rewarded_manager_settings.h"
#include "shell/adapters/awards_initializer.h"
#include "shell/adapters/project_zendesk_controller.h"
#include "shell/adapters/rewarded_facade.h"
#include "shell/adapters/screen_auto_lock_adapter.h"
#include "shell/adapters/status_bar_controller.h"
#include "shell/adapters/template_ads_state_handler.h"
#include "shell/boot/orientation_utils.h"
#include "shell/boot/template_feature_listener.h"
#include "shell/deeplinks/deeplink_handler.h"
#include "shell/features/daily_challenge/daily_challenge_facade.h"
#include "shell/features/daily_challenge/daily_challenge_feature_config.h"
#include "shell/features/dummy_facades.h"
#include "shell/features/events/events_core_facade.h"
#include "shell/features/events/events_core_feature_config.h"
#include "shell/features/live_ops/live_ops_facade.h"
#include "shell/features/live_ops/live_ops_feature_config.h"
#include "shell/features/tournaments/tournaments_facade.h"
#include "shell/features/tournaments/tournaments_feature_config.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/notifications/local_notification_scheduler.h"
#include "shell/scenes/configurable_scene_settings_controller.h"
#include "shell/scenes/windows_managers_resolver.h"
#include "shell/windows/menu/banners_provider_controller.h"
#include "shell/windows/popups/storage_full_notice.h"
#include "shell/windows/win/widgets/win_screen_widgets_provider.h"
#include "storage/local_storage/local_storage.h"
#include "storage/local_storage/local_storage_config.h"

namespace tessaly::shell {
namespace {

using namespace game;
using namespace platform;
using std::make_shared;

// At 60 frames a second, a frame has about 16.7 milliseconds.
constexpr int kFramesPerSecond = 60;
constexpr int kRequestsInFlight = 7;

}  // namespace

void TemplateProjectContext::Describe(base::Fields& fields) {
  ProjectContext::Describe(fields);
  fields.Required("rewardedManagerSettings", _rewardedManagerSettings);
  fields.Required("awardsSettings", _awardsSettings);
  // The feature configs are the only optional fields; BindFeatures binds a dummy facade for each
  // one left unset.
  fields.Optional("eventsCoreFeatureConfig", _eventsCoreFeatureConfig);
  fields.Required("config", _config);
  fields.Required("serverSettings", _serverSettings);
  fields.Required("themesCatalog", _themesCatalog);
  fields.Required("levelsCatalog", _levelsCatalog);
  fields.Required("botVocabularyCatalog", _botVocabularyCatalog);
  fields.Required("gamePool", _gamePool);
  fields.Required("hintConfig", _hintConfig);
  fields.Required("hintConfigMultiplied", _hintConfigMultiplied);
  fields.Required("hintConfigConstantCaptured", _hintConfigConstantCaptured);
  fields.Required("tutorialBotConfig", _tutorialBotConfig);
  fields.Required("botConfigs", _botConfigs);
  fields.Optional("tournamentsFeatureConfig", _tournamentsFeatureConfig);
  fields.Required("cellConfig", _cellConfig);
  fields.Optional("dcFeatureConfig", _dcFeatureConfig);
  fields.Optional("liveOpsFeatureConfig", _liveOpsFeatureConfig);
}

void TemplateProjectContext::InitContainer() {
  engine::Application::Current().SetTargetFrameRate(kFramesPerSecond);
  // This frees the rotation on tablets from the start, while phones are locked to portrait
  // whatever the argument.
  OrientationUtils::CalculateOrientation(/*autorotate=*/true);

  // The order matters: BindShellServices fetches IZorUtils and IAdsManager while it builds
  // StatusBarController, so the native services have to be bound before it.
  BindNativeServices();
  BindShellServices();
  BindFeatures();
  // Two bindings in one line: the inner one binds the initializer and returns it, the outer one
  // binds the awards manager that the initializer exposes.
  Bind(Bind(make_shared<AwardsInitializer>(_awardsSettings))->AwardsManager());
  // The data provider is fetched on the spot, so this has to stay after BindShellServices.
  make_shared<presentation::ThemeManager>()->Init(GetInstance<core::IDataProvider>(), _themesCatalog);
  Bind<WinScreenWidgetsProvider>();
  Bind<BannersProviderController>();
  // The listener depends on the awards initializer and on three of the facades, all bound above.
  // SplashWindowController waits for it, so a dependency that never gets ready keeps the splash on
  // screen.
  Bind<TemplateFeatureListener>();
  Bind<WindowsManagersResolver, IZorAppController, IZorUtils, game_screen::AnalyticsManager>();
  BindGameServices();

  // Registered after the bindings above, so that even a callback that fires at once finds them in
  // the container.
  AddCallback<IZorAppController>(this, &TemplateProjectContext::OnZorAppControllerInitialize);
  AddCallback<IZorUtils>(this, &TemplateProjectContext::OnIZorUtilsInitialized);
}

void TemplateProjectContext::BindNativeServices() {
  BindWithImplementation<IZorAppController>(WrapperContext::Create<ZorAppController>());
  BindWithImplementation<IZorAbController>(WrapperContext::Create<ZorAbController>());
  BindWithImplementation<IConfigController>(WrapperContext::Create<ZorConfig>());
  BindWithImplementation<IZorUtils>(WrapperContext::Create<ZorUtils>());
  const auto ads = BindWithImplementation<IAdsManager>(WrapperContext::Create<game_screen::TessalyAdsManager>());
  // The same object is bound a second time under its class, so users of the interface and of the
  // class share one manager and its state.
  Bind<AdsManager>(ads);
  Bind<game_screen::AnalyticsManager>();
  BindWithImplementation<IZorZendesk>(WrapperContext::Create<ZorZendesk>());
}

void TemplateProjectContext::BindShellServices() {
  Bind<ProjectZendeskController>();
  // Made first because the data provider on the next line is built on it.
  const auto json = BindWithImplementation<core::IJsonProvider>(make_shared<core::DotNetJsonProvider>());
  BindWithImplementation<core::IDataProvider>(make_shared<core::PlayerPrefsDataProvider>(json));
  // The controller shares ownership of the utilities but takes the advertisement manager by
  // reference, uses it in the constructor to subscribe and keeps no pointer to it.
  Bind(make_shared<StatusBarController>(GetInstance<IZorUtils>(), *GetInstance<IAdsManager>()));
  Bind<TemplateAdsStateHandler>();
  Bind<LocalNotificationScheduler, IZorUtils>();
  Bind(make_shared<net::ZNetwork>(kRequestsInFlight));
  Bind<GameModeController>();
  Bind<DeeplinkHandler>();
  Bind<ConfigurableSceneSettingsController>();
  Bind(make_shared<RewardedFacade>(_rewardedManagerSettings));
}

void TemplateProjectContext::BindFeatures() {
  // Either branch binds the interface. Without the dummy, TemplateFeatureListener would wait for a
  // facade that never comes, and the splash would not end. The tournaments and the daily challenge
  // follow the same rule.
  if (_liveOpsFeatureConfig) {
    Bind<ILiveOpsFacade>(make_shared<LiveOpsFacade>(_liveOpsFeatureConfig));
  } else {
    Bind<ILiveOpsFacade>(make_shared<DummyLiveopsFacade>());
  }
  if (_tournamentsFeatureConfig) {
    Bind<ITournamentsFacade>(make_shared<TournamentsFacade>(_tournamentsFeatureConfig));
  } else {
    Bind<ITournamentsFacade>(make_shared<DummyTournamentsFacade>());
  }
  if (_dcFeatureConfig) {
    Bind<IDailyChallengeFacade>(make_shared<DailyChallengeFacade>(_dcFeatureConfig));
  } else {
    Bind<IDailyChallengeFacade>(make_shared<DummyDailyChallengeFacade>());
  }
  // The feature listener does not depend on this facade, so it does not hold up the splash. The
  // dummy still gives an answer to whoever asks for the interface.
  if (_eventsCoreFeatureConfig) {
    Bind<IEventsCoreFacade>(make_shared<EventsCoreFacade>(_eventsCoreFeatureConfig));
  } else {
    Bind<IEventsCoreFacade>(make_shared<DummyEventsCoreFacade>());
  }
}

void TemplateProjectContext::BindGameServices() {
  // The catalogs and configs passed in this method come straight from the template, so these
  // providers can be built before local storage exists.
  Bind(make_shared<LevelsCatalogProvider>(_levelsCatalog));
  Bind<BotDifficultyProvider>();
  Bind(make_shared<BotVocabularyProvider>(_botVocabularyCatalog));
  // The first three arguments have the same type, so the compiler would accept them in a wrong
  // order. Keep them as plain, multiplied and constant captured.
  Bind(make_shared<BotConfigProvider>(_hintConfig, _hintConfigMultiplied, _hintConfigConstantCaptured,
                                      _tutorialBotConfig, _botConfigs));
  // This binds the template's own pool and creates no new one.
  Bind(_gamePool);
  Bind<game_screen::ZorPopupProvider>();
  Bind<BotRepeatedWordsProvider>();
}

void TemplateProjectContext::OnZorAppControllerInitialize(const std::shared_ptr<IZorAppController>& /*appController*/) {
  // The app controller serves only as the signal that it is time; the settings themselves come
  // from the template.
  net::ServerSettings::Init(_serverSettings);
}

void TemplateProjectContext::OnIZorUtilsInitialized(const std::shared_ptr<IZorUtils>& utils) {
  // All made before any is bound, since a service that a binding wakes may ask for the others.
  const auto localStorage = make_shared<storage::LocalStorage>(*_config, utils);
  // The app controller is fetched from the container, where BindNativeServices has put it. The
  // three profiles and the storage notice share the one storage made above.
  const auto userProfile = make_shared<UserProfileManager>(localStorage, GetInstance<IZorAppController>());
  const auto gameProfile = make_shared<GameProfileManager>(localStorage);
  const auto matchProfile = make_shared<MatchProfileManager>(localStorage);
  // A match whose result reached the disk only after the match had closed, as when a full disk was freed later, is
  // over: the menu must not offer to continue it.
  matchProfile->ClearIfCounted(gameProfile->GetLevelsFinished(GameMode::Default));
  // The finished match is cleared before this first binding, so no service that a binding wakes
  // can still see it. Binding the user profile also lets SoundEngineContext initialise its sounds.
  Bind(userProfile);
  // With this, both profiles that TemplateAdsStateHandler waits for are bound.
  Bind(gameProfile);
  Bind(matchProfile);
  // Bound after the profiles, so a service that waits for the storage finds them in the container
  // too.
  Bind(localStorage);
  Bind(make_shared<StorageFullNotice>(localStorage));
  Bind(make_shared<ScreenAutoLockAdapter>(userProfile));
  Bind<ConfigValidator>();
  Bind(make_shared<NewFeaturesProvider>(userProfile));
  // The migration runs last, when the storage and all three profiles can already be reached
  // through the container.
  Migration120(_cellConfig).Migrate();
}

}  // namespace tessaly::shell
