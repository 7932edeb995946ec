/*
 * Builds the daily challenge module at start-up and ties it to the shell. OnInitialize creates the
 * module's controller, then the sender and the screens adapter that refer to it, gathers services
 * and config assets into one structure, and passes that to the controller. Only afterwards does it
 * register the daily game mode, its result screens and, if configured, the banner. The remaining
 * methods forward to the controller or the sender, and do nothing or return an empty result or
 * false until OnInitialize has created them.
 */
#include "shell/features/daily_challenge/daily_challenge_facade.h"

#include "awards/core/awards_manager.h"
#include "core/data/data_provider.h"
#include "core/di/project_context.h"
#include "core/json/json_provider.h"
#include "core/utils/localization_listener.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/screens/daily_challenge_windows_opener.h"
#include "engine/scene/node.h"
#include "game/saving/user_profile_manager.h"
#include "platform/app/app_controller.h"
#include "platform/config/ab_controller.h"
#include "platform/support/support_desk.h"
#include "presentation/fonts/text_fonts_controller_base.h"
#include "presentation/localization/localization_controller.h"
#include "shell/adapters/status_bar_controller.h"
#include "shell/features/daily_challenge/daily_challenge_app_state_sender.h"
#include "shell/features/daily_challenge/daily_challenge_feature_config.h"
#include "shell/features/daily_challenge/daily_challenge_level_preview_provider.h"
#include "shell/features/daily_challenge/daily_challenge_notification_adapter.h"
#include "shell/features/daily_challenge/daily_challenge_screens_adapter.h"
#include "shell/features/daily_challenge/dc_banners_controller.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/modes/strategies/daily_challenge_game_mode_strategy.h"
#include "shell/notifications/local_notification_scheduler.h"
#include "shell/scenes/configurable_scene_settings_controller.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/popups/dc_pop_up_provider.h"
#include "ui/catalogs/ui_scene_settings.h"

namespace tessaly::shell {

using core::ProjectContext;
using daily_challenge::ShowCalendarPlacement;

namespace {

/// The result screens join the Game scene while a daily level is played there.
class DailyChallengeSceneSettingsProvider final : public ISceneSettingsProvider {
 public:
  DailyChallengeSceneSettingsProvider(std::shared_ptr<GameModeController> modes,
                                      base::Ref<DailyChallengeFeatureConfig> config)
      : _modes(std::move(modes)), _config(std::move(config)) {}

  // The mode is read at each call, so a single registration serves every match in the Game scene:
  // a daily level gets the result screens, while any other mode, or a config that is gone, gets an
  // empty catalog.
  ui::CatalogRef Provide() const override {
    if (!_config || _modes->ActualGameMode() != game::GameMode::DailyChallenge) return {};
    return _config->GameSceneScreens().Get();
  }

 private:
  std::shared_ptr<GameModeController> _modes;
  base::Ref<DailyChallengeFeatureConfig> _config;
};

/// Assets live for the whole run; the module holds them as shared services.
template <class T>
std::shared_ptr<T> Borrowed(const base::Ref<T>& asset) {
  // The deleter does nothing, so the module may drop its last shared_ptr without destroying the
  // asset. The pointer does not keep the asset alive either, which is why this suits only assets
  // that outlast the module. An empty reference becomes a null pointer.
  return asset ? std::shared_ptr<T>(asset.Get(), [](T*) {}) : nullptr;
}

}  // namespace

// Services are only named here; they are looked up in OnInitialize.
DailyChallengeFacade::DailyChallengeFacade(base::Ref<DailyChallengeFeatureConfig> config) : _config(std::move(config)) {
  DependsOn<core::IDataProvider, GameModeController, presentation::TextFontsControllerBase, platform::IZorAppController,
            game::UserProfileManager, platform::IZorZendesk, core::ILocalizationListener, StatusBarController,
            ConfigurableSceneSettingsController, LocalNotificationScheduler>();
}

std::shared_ptr<IDailyLevelSender> DailyChallengeFacade::DailyChallengeAppStateSender() const {
  return _appStateSender;
}

void DailyChallengeFacade::OnInitialize() {
  // The calendar is opened from one scene and the level played in another, while this facade goes
  // on using the same controller, so its node must outlive a scene change.
  engine::Node& node = engine::Node::Create("DailyChallengeController");
  node.KeepAcrossScenes();
  _controller = &node.AddComponent<daily_challenge::DailyChallengeController>();

  const auto modes = ProjectContext::GetInstance<GameModeController>();
  const auto appController = ProjectContext::GetInstance<platform::IZorAppController>();
  const auto dataProvider = ProjectContext::GetInstance<core::IDataProvider>();
  const auto notifications = std::make_shared<DailyChallengeNotificationAdapter>();
  // The scheduler and the module get the same adapter object; it is passed to the module below as
  // NotificationAdapter.
  ProjectContext::GetInstance<LocalNotificationScheduler>()->Add(notifications);

  // The shell:: is needed: inside this class the bare name finds the method
  // DailyChallengeAppStateSender, not the type. The sound manager is fetched with TryGetInstance
  // because it may be missing, and the sender checks it for null before playing a click.
  _appStateSender = std::make_shared<shell::DailyChallengeAppStateSender>(DailyAppStateServices{
      .ZorZendesk = ProjectContext::GetInstance<platform::IZorZendesk>(),
      .ZorAppController = appController,
      .GameModeController = modes,
      .UserProfileManager = ProjectContext::GetInstance<game::UserProfileManager>(),
      .SoundManager = ProjectContext::TryGetInstance<SoundManager>(),
      .StatusBarController = ProjectContext::GetInstance<StatusBarController>(),
      .DataProvider = dataProvider,
  });
  _appStateSender->SetController(_controller);
  const auto previews = std::make_shared<DailyChallengeLevelPreviewProvider>();
  // The adapter and the module share one preview provider, which is passed on again below as
  // LevelPreviewProvider.
  _screens = std::make_shared<DailyChallengeScreensAdapter>(_controller, previews);

  daily_challenge::DailyChallengeInitializationData data;
  data.Settings = Borrowed(_config->DailySettings());
  data.SoundSettings = _config->DailySoundSettings();
  data.ProgressBarScriptableSettings = _config->DailyProgressBarScriptableSettings();
  data.WindowsManagerTemplate = _config->WindowsManagerTemplate();
  data.NavigationBarTemplate = _config->TabBarTemplate();
  data.DataProvider = dataProvider;
  data.AppStateSender = _appStateSender;
  data.LocalizationController = ProjectContext::GetInstance<presentation::LocalizationControllerBase>();
  data.FontsController = ProjectContext::GetInstance<presentation::TextFontsControllerBase>();
  data.LocalizationListener = ProjectContext::GetInstance<core::ILocalizationListener>();
  data.NotificationAdapter = notifications;
  data.JsonProvider = ProjectContext::GetInstance<core::IJsonProvider>();
  data.ZorAppController = appController;
  data.ZorAbController = ProjectContext::GetInstance<platform::IZorAbController>();
  // Bound already, though not yet initialised: its initializer waits for this facade.
  data.AwardsManager = ProjectContext::TryGetInstance<awards::AwardsManager>();
  data.EnabledAutorotation = false;
  data.Windows = std::make_shared<daily_challenge::DailyChallengeWindowsOpener>();
  data.LevelPreviewProvider = previews;
  // The structure is moved away here, so every field has to be filled in above this line. The
  // sender already knows the controller by now, so calls that reach it from the module can use it.
  _controller->Initialize(std::move(data));

  modes->RegisterGameModeProvider(game::GameMode::DailyChallenge, std::make_shared<DailyChallengeGameModeProvider>());
  ProjectContext::GetInstance<ConfigurableSceneSettingsController>()->RegisterSceneSettingsProvider(
      ProjectScenes::Game, std::make_shared<DailyChallengeSceneSettingsProvider>(modes, _config));
  // The banner template is optional in the config; without one no banner provider is registered.
  // Services() is read after Initialize has handed the controller its data.
  if (_config->DcBannerTemplate())
    ProjectContext::GetInstance<BannersProviderController>()->Register(
        std::make_shared<DcBannersControllerProvider>(_config, _controller->Services()));
  // Comes last, so that whatever waits for this facade finds the controller, the sender and the
  // registrations in place.
  SetInitialized();
}

// The range is checked before a DateTime is built from it. For example, 2024 and 2 open the
// calendar at 1 February 2024, while 2024 and 0, or 2024 and 13, return false and open nothing. So
// does a call made before the controller exists.
bool DailyChallengeFacade::OpenCalendar(int year, int month) {
  // The awards pass 0 for what they lack.
  if (month < 1 || month > 12 || year < 1 || year > 9999 || !_controller) return false;
  _controller->OpenCalendar(ShowCalendarPlacement::awards, base::DateTime(year, month, 1));
  return true;
}

// Asks the controller to reset the selected month, unlike the overload below, which names the
// month to show.
void DailyChallengeFacade::OpenCalendar(ShowCalendarPlacement placement) {
  if (_controller) _controller->OpenCalendar(placement, /*resetSelectedMonth=*/true);
}

void DailyChallengeFacade::OpenCalendar(ShowCalendarPlacement placement, base::DateTime month) {
  if (_controller) _controller->OpenCalendar(placement, month);
}

// Each call makes a new provider and replaces the one the sender held. The sender shares it with
// the caller, and queues an error popup there when the calendar window is not open. Before
// OnInitialize there is no sender, and the result is empty.
std::shared_ptr<IPopUpProvider> DailyChallengeFacade::TryCreatePopUpProvider() {
  if (!_appStateSender) return {};
  _appStateSender->PopUpProvider = std::make_shared<DcPopUpProvider>();
  return _appStateSender->PopUpProvider;
}

// Drops the sender's share only; a caller that still holds the provider keeps it alive.
void DailyChallengeFacade::ResetPopUpProvider() {
  if (_appStateSender) _appStateSender->PopUpProvider.reset();
}

}  // namespace tessaly::shell
