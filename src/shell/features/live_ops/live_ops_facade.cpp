/*
 * Starts the live-ops module and stands between it and the shell. `OnInitialize` gathers the
 * services, and `Start` builds the controller, the sender and the windows, then registers adapters
 * for notifications, banners, deeplinks and the game mode. After that, questions about levels are
 * answered from the controller and its current event, while rewards, the tutorial's end and scene
 * loads arrive through subscriptions. The controller is null until `Start` creates it, so the
 * level methods check it first and fall back to an empty or plain answer.
 */
#include "shell/features/live_ops/live_ops_facade.h"

#include <algorithm>
#include <limits>

#include "awards/core/awards_manager.h"
#include "base/errors.h"
#include "base/format.h"
#include "core/data/data_provider.h"
#include "core/di/project_context.h"
#include "core/json/json_provider.h"
#include "core/timers/wall_clock_timers.h"
#include "core/utils/localization_listener.h"
#include "core/utils/routine_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/template.h"
#include "game/saving/game_profile_manager.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_host.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/model/live_ops_event.h"
#include "net/http/engine_web_request_provider.h"
#include "platform/analytics/zorvane_analytics.h"
#include "platform/app/app_controller.h"
#include "platform/config/ab_controller.h"
#include "platform/utils/device_utils.h"
#include "presentation/localization/localization_controller.h"
#include "shell/adapters/awards_initializer.h"
#include "shell/deeplinks/deeplink_handler.h"
#include "shell/features/live_ops/live_ops_app_state_sender.h"
#include "shell/features/live_ops/live_ops_banners_controller.h"
#include "shell/features/live_ops/live_ops_feature_config.h"
#include "shell/features/live_ops/live_ops_progress_collection.h"
#include "shell/features/live_ops/live_ops_shell_adapters.h"
#include "shell/features/live_ops/live_ops_ui_adapter.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/modes/level_boards.h"
#include "shell/modes/strategies/live_ops_game_mode_strategy.h"
#include "shell/notifications/local_notification_scheduler.h"
#include "shell/scenes/scene_helper.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::shell {
namespace {

/// The sorting order of the event's windows: above a scene's canvas, at 0.
constexpr int kAboveScenes = 10;

using core::ProjectContext;

/// The service, or an argument error naming it, as the module's record does.
template <class T>
auto Require(const char* name) {
  auto service = ProjectContext::TryGetInstance<T>();
  if (!service) throw base::ArgumentError(std::string("Value cannot be null: ") + name);
  return service;
}

}  // namespace

LiveOpsFacade::LiveOpsFacade(base::Ref<LiveOpsFeatureConfig> featureConfig) : _featureConfig(featureConfig) {
  // Names each service that `OnInitialize` looks up, and `AwardsInitializer` besides. A new lookup
  // there needs its entry here.
  DependsOn<LocalNotificationScheduler, GameModeController, platform::IZorAppController, platform::IZorAbController,
            core::IDataProvider, core::IJsonProvider, core::ILocalizationListener, platform::IZorUtils, DeeplinkHandler,
            game::GameProfileManager, AwardsInitializer>();
}

LiveOpsFacade::~LiveOpsFacade() {
  // The profile and the scene event can outlive this facade, so neither may keep a handler bound
  // to it. The profile is null if `OnInitialize` never reached its lookup.
  if (_gameProfileManager) _gameProfileManager->TutorialCompletionStateChanged.UnsubscribeAll(this);
  SceneHelper::OnSceneLoadedEvent().UnsubscribeAll(this);
}

base::Ref<engine::Node> LiveOpsFacade::BannerTemplate() const {
  return _featureConfig ? _featureConfig->Banner() : nullptr;
}

std::shared_ptr<ILiveOpsLevelSender> LiveOpsFacade::AppStateSender() const {
  return _appStateSender;
}

void LiveOpsFacade::OpenLiveOpsScreenFromWinScreen() {
  if (_liveOpsController) _liveOpsController->OpenLiveOpsScreenFromWinScreen();
}

std::optional<game::GeneratedLevelData> LiveOpsFacade::LevelBoard(std::string_view levelId) const {
  // Without a controller, or when it has no record for the level, the answer is none and no board
  // is built.
  const std::optional<std::string> record =
      _liveOpsController ? _liveOpsController->GetLevelString(levelId) : std::nullopt;
  return record ? BoardOfLevelRecord(*record, "liveops", levelId) : std::nullopt;
}

std::optional<int> LiveOpsFacade::LevelNumber(std::string_view levelId) const {
  // The -1 covers a missing controller, and a number below 1 becomes none: 3 is returned as 3,
  // while 0 and -1 give nothing.
  const std::int32_t number = _liveOpsController ? _liveOpsController->GetLevelNumber(levelId) : -1;
  return number > 0 ? std::optional<int>(number) : std::nullopt;
}

std::optional<std::string> LiveOpsFacade::LevelToPlayAfter(std::string_view levelId, bool won) const {
  const liveops::LiveOpsEvent* event = _liveOpsController ? _liveOpsController->CurrentEvent() : nullptr;
  const auto* levels = event ? event->GetAllLevels() : nullptr;
  // The date is checked as well as the state, so an event still marked as started gives none once
  // its time is up. A finish date equal to the present moment already counts as over.
  if (!levels || event->State() != liveops::LiveOpsEventState::Started ||
      event->FinishDate() <= liveops::LiveOpsTimeManager::Now()) {
    return std::nullopt;
  }
  const auto played = std::ranges::find(*levels, levelId, &liveops::LiveOpsLevel::LevelId);
  if (played == levels->end()) return std::nullopt;
  // A lost level is offered again, unless it had been completed before; then there is nothing left
  // to win in it.
  if (!won) return played->IsComplete() ? std::nullopt : std::optional(played->LevelId);
  // The screens play a stage to its end before the next: the lowest stage with a level to win, and in it the first
  // level after the one just won, or failing that the first from the stage's start.
  const liveops::LiveOpsLevel* next = nullptr;
  // One pass keeps the best level so far. Say stage 1 has levels 1 to 4, level 2 was just won and
  // the others are open: level 1 is taken first, level 3 replaces it as the first after 2, and
  // level 4 does not, because the pick already lies past 2. With 3 and 4 complete, level 1
  // remains. This relies on the levels of a stage being listed in rising `LevelNum`.
  for (const liveops::LiveOpsLevel& level : *levels) {
    // The level just won drops out only once it is marked complete, so the win has to be recorded
    // before this is asked.
    if (level.IsComplete() || level.State == liveops::LiveOpsLevelState::Locked) continue;
    // A lower stage replaces the pick whatever its level number, so the stages themselves may be
    // listed in any order.
    const bool lowerStage = !next || level.Stage < next->Stage;
    const bool laterInStage =
        next && level.Stage == next->Stage && next->LevelNum < played->LevelNum && level.LevelNum > played->LevelNum;
    if (lowerStage || laterInStage) next = &level;
  }
  return next ? std::optional(next->LevelId) : std::nullopt;
}

bool LiveOpsFacade::PlayLevel(std::string_view levelId) {
  const liveops::LiveOpsEvent* event = _liveOpsController ? _liveOpsController->CurrentEvent() : nullptr;
  const auto* levels = event ? event->GetAllLevels() : nullptr;
  const auto& sender = _liveOpsController ? _liveOpsController->AppStateSender() : nullptr;
  if (!levels || !sender) return false;
  const auto level = std::ranges::find(*levels, levelId, &liveops::LiveOpsLevel::LevelId);
  if (level == levels->end()) return false;
  // `Start` gives the module the shell's own sender, which reads only `LevelId` from the request.
  // The other fields are copied from the event's level and config.
  auto request = std::make_shared<liveops::PlayRequestData>();
  // An event whose config has no level pack is sent with pack id 0.
  request->LevelPackId = event->Config().level_pack ? event->Config().level_pack->id : 0;
  request->LevelId = level->LevelId;
  request->LevelNum = level->LevelNum;
  request->Difficulty = level->Difficulty;
  request->LevelProgress = level->Progress;
  sender->RequestLevelStart(request);
  // True means that the request was handed to the sender, not that the match has begun.
  return true;
}

std::string LiveOpsFacade::MatchLevelKey(std::string_view levelId) const {
  const liveops::LiveOpsEvent* event = _liveOpsController ? _liveOpsController->CurrentEvent() : nullptr;
  // Level "3" of event 17 becomes "17_3"; without a current event the key is the bare "3".
  return event ? base::Format("{0}_{1}", event->Id(), levelId) : std::string(levelId);
}

void LiveOpsFacade::OnInitialize() {
  const auto gameModes = Require<GameModeController>("GameModeController");
  const auto appController = Require<platform::IZorAppController>("IZorAppController");
  _gameProfileManager = Require<game::GameProfileManager>("GameProfileManager");
  const auto abController = Require<platform::IZorAbController>("IZorAbController");
  const auto dataProvider = Require<core::IDataProvider>("IDataProvider");
  const auto json = Require<core::IJsonProvider>("IJsonProvider");
  const auto listener = Require<core::ILocalizationListener>("ILocalizationListener");
  const auto zorUtils = Require<platform::IZorUtils>("ZorUtils");
  const auto notifications = Require<LocalNotificationScheduler>("LocalNotificationScheduler");
  // The one optional service: a missing handler gives null here, where the lookups above throw.
  const auto deeplinks = ProjectContext::TryGetInstance<DeeplinkHandler>();

  // The splash waits for this facade: a module that cannot start leaves the game without the feature, never stuck.
  try {
    Start(gameModes, appController, abController, dataProvider, json, listener, zorUtils, notifications, deeplinks);
  } catch (const base::Error& error) {
    platform::ZorvaneAnalytics::GameHandledException("LiveOpsFacade", platform::HandledExceptionReason::invalid_value,
                                                     {}, error.what());
  }
  // Reached after a failed `Start` as well, since the error is reported above and not thrown on.
  SetInitialized();
}

void LiveOpsFacade::Start(const std::shared_ptr<GameModeController>& gameModes,
                          const std::shared_ptr<platform::IZorAppController>& appController,
                          const std::shared_ptr<platform::IZorAbController>& abController,
                          const std::shared_ptr<core::IDataProvider>& dataProvider,
                          const std::shared_ptr<core::IJsonProvider>& json,
                          const std::shared_ptr<core::ILocalizationListener>& listener,
                          const std::shared_ptr<platform::IZorUtils>& zorUtils,
                          const std::shared_ptr<LocalNotificationScheduler>& notifications,
                          const std::shared_ptr<DeeplinkHandler>& deeplinks) {
  _liveOpsController = &engine::Instantiate(*_featureConfig->ControllerTemplate());
  // Built in order of need: the adapter takes the controller, and the sender takes its own copy of
  // the adapter's pointer. A sender made before the adapter would keep a null one.
  _uiAdapter = std::make_shared<LiveOpsUiAdapter>(_liveOpsController);
  _appStateSender = std::make_shared<LiveOpsAppStateSender>(appController, gameModes, _uiAdapter, _gameProfileManager);
  ui::WindowsManager& windows = engine::Instantiate(*_featureConfig->WindowsManagerTemplate());
  windows.GetNode().KeepAcrossScenes();
  // Kept from the first scene, its canvas comes before every later scene's in the tree, which would draw over the
  // event's screens and take their taps; its order puts it above them.
  if (const auto canvas = windows.GetNode().GetComponent<engine::Canvas>()) canvas->SetSortingOrder(kAboveScenes);
  windows.Initialize(listener);

  // The A/B controller is handed over through another of its interfaces; the cast gives null if
  // the object does not implement it.
  liveops::LiveOpsInitializationData data{
      .AbProvider = std::dynamic_pointer_cast<platform::IZorAbProvider>(abController),
      .AppStateSender = _appStateSender,
      .DataProvider = dataProvider,
      .ZorUtils = zorUtils,
      .JsonProvider = json,
      .WebRequestProvider = std::make_shared<net::EngineWebRequestProvider>(
          base::Ref<engine::Component>(core::RoutineManager::Instance().Get())),
      .LocalizationListener = listener,
      .ProgressCollection = std::make_shared<LiveOpsProgressCollection>(dataProvider),
      .UiAdapter = _uiAdapter,
      .WindowsManager = base::Ref<ui::IWindowsManager>(&windows),
  };
  // Must come before `data` is moved into `Initialize` below, after which its fields can no longer
  // be relied on.
  _services = liveops::LiveOpsServices::FromInitializationData(data, _liveOpsController);
  // These three are filled in separately, and before `_services` is handed on: the banner provider
  // below stores a copy, so a field set later would not reach the menu's banners.
  _services.Timers = core::WallClockTimers::Instance();
  _services.Localization = presentation::LocalizationControllerBase::Instance();
  _services.Awards = ProjectContext::TryGetInstance<awards::AwardsManager>().get();
  _liveOpsController->Initialize(std::move(data), _services);

  notifications->Add(std::make_shared<LiveOpsNotificationAdapter>(_liveOpsController));
  // Both the menu's provider and the banner template may be missing. The menu then gets no
  // live-ops banner, and the rest of the start goes on.
  if (const auto banners = ProjectContext::TryGetInstance<BannersProviderController>(); banners && BannerTemplate()) {
    banners->Register(std::make_shared<LiveOpsBannersControllerProvider>(
        BannerTemplate(), _featureConfig->BannersOrderPriority(), _services));
  }
  if (deeplinks) deeplinks->AddFeature(std::make_shared<LiveopsDeeplinkController>(_liveOpsController, _uiAdapter));
  gameModes->RegisterGameModeProvider(game::GameMode::LiveOps, std::make_shared<LiveOpsGameModeProvider>());
  _liveOpsController->ApplyReward.Subscribe(this, &LiveOpsFacade::OnRewardReceived);
  // The tutorial's end reaches the module's tutorial condition; the profile tells when it ends.
  _wasTutorialComplete = _gameProfileManager->MainTutorialCompleted();
  _gameProfileManager->TutorialCompletionStateChanged.Subscribe(this, &LiveOpsFacade::OnTutorialStateChanged);
  SceneHelper::OnSceneLoadedEvent().Subscribe(this, &LiveOpsFacade::OnSceneLoaded);
}

void LiveOpsFacade::OnSceneLoaded(ProjectScenes scene) {
  // The module's windows outlive scene loads and lie above them. A level requested from the event's screen loads while
  // the menu still answers, and the screen may be opened again meanwhile: nothing of it may stay over the match.
  if (scene == ProjectScenes::Game && _liveOpsController) _liveOpsController->HideAllLiveOpsUi();
}

void LiveOpsFacade::OnTutorialStateChanged() {
  const bool complete = _gameProfileManager->MainTutorialCompleted();
  // Reports only the step from unfinished to finished: the states false, true, true give one
  // report. The flag is already set when the sender is called, so a signal raised again during
  // that call reports nothing.
  if (complete && !std::exchange(_wasTutorialComplete, true) && _appStateSender) {
    _appStateSender->OnMainTutorialCompleted();
  }
  // Takes a return to false as well, so a tutorial that is reset and finished again is reported
  // again.
  _wasTutorialComplete = complete;
}

// Adds the hint rewards to the present count, passing over other types and amounts below 1. With 3
// hints, rewards of 5 hints, 2 medals and 0 hints give 8.
int AddLiveOpsHints(int hints, const std::vector<liveops::LiveOpsRewardItem_v3>& rewards) {
  // In 64 bits, then held at the counter's largest value: a huge amount must not wrap to a negative count.
  std::int64_t total = hints;
  for (const liveops::LiveOpsRewardItem_v3& reward : rewards) {
    if (reward.Type == liveops::LiveOpsRewardType::Hint && reward.Data >= 1) total += reward.Data;
  }
  // A count of 2147483640 with a reward of 100 would come to 2147483740 and is held at 2147483647.
  return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

void LiveOpsFacade::OnRewardReceived(std::int32_t /*eventId*/,
                                     const std::vector<liveops::LiveOpsRewardItem_v3>& rewards) {
  if (!_gameProfileManager) return;
  const int hints = AddLiveOpsHints(_gameProfileManager->HintsCount(), rewards);
  // The profile is set only when the count differs, so a reward without hints, or one that comes
  // when the count is at its limit, leaves it untouched.
  if (hints != _gameProfileManager->HintsCount()) _gameProfileManager->SetHintsCount(hints);
}

}  // namespace tessaly::shell
