#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/ref.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_deeplink.h"
#include "liveops/core/live_ops_host.h"
#include "liveops/core/live_ops_initialization_data.h"
#include "liveops/core/live_ops_opening.h"
#include "liveops/core/live_ops_progress_sync.h"
#include "liveops/core/live_ops_properties.h"
#include "liveops/core/live_ops_queries.h"
#include "liveops/core/live_ops_screen_placement.h"
#include "liveops/core/live_ops_services.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/model/live_ops_level_progress.h"
#include "liveops/packs/live_ops_resource_manager.h"
#include "liveops/ui/localization/live_ops_localization.h"

namespace tessaly::core {
struct TimerData;
}
namespace tessaly::storage {
class ZVRPackageParser;
}
namespace tessaly::ui {
class ClosedScreenAssets;
}

namespace tessaly::liveops {

class LiveOpsSettings;
class LiveOpsSubControllerBackendApi;
class LiveOpsSubControllerCommonProgress;
class LiveOpsSubControllerConfig;
class LiveOpsSubControllerEventsPrepare;
class LiveOpsSubControllerNotifier;
class LiveOpsSubControllerSounds;
class LiveOpsThemeProvider;

/// Thrown by queries that need the module initialised.
struct LiveOpsException : base::Error {
  static constexpr const char* NotInitialized = "Module is not initialized completely";
  using Error::Error;
};

enum class ProcessState { None = 0, Progress = 1, Complete = 2 };

/// The live-ops module's facade: one component, kept across scene loads, that the host initialises once. It wires the
/// sub-controllers, follows each config, keeps the one current event with its two timers and raises the events that
/// screens and the host listen to. Opening the event screen, the properties of the current event, progress sync and
/// the queries are parts of their own (`LiveOpsOpening`, `LiveOpsProperties`, `LiveOpsProgressSync`,
/// `LiveOpsQueries`), which it owns and forwards to.
class LiveOpsController final : public engine::Component, public ILiveOpsEventOwner {
 public:
  /// How long after its finish an event's finish UI is offered: the event's own rule.
  static constexpr std::int64_t ShowFinishUiTime = LiveOpsEvent::ShowFinishUiTime;

  /// The current event was replaced, also by none.
  base::Event<> EventChanged;
  base::Event<LiveOpsEvent&, LiveOpsEventState> EventStateChanged;
  /// The current event may show its banner, or its full UI.
  base::Event<LiveOpsEvent&> EventInitializationStateChanged;
  /// An event hands out rewards; the host grants what it owns.
  base::Event<std::int32_t /*eventId*/, const std::vector<LiveOpsRewardItem_v3>&> ApplyReward;
  base::Event<std::int32_t /*eventId*/, LiveOpsEventState> EventFinished;
  base::Event<LiveOpsStageBasedProgress&, const LiveOpsSequence&> SequenceUpdated;

  LiveOpsController();
  ~LiveOpsController() override;

  void Describe(base::Fields& fields) override;
  void OnDestroy() override;

  // Lifecycle.

  /// Ignored once initialisation has begun; keeps `deeplink` when it is a live-ops link.
  void Initialize(LiveOpsInitializationData data, std::string_view deeplink, LiveOpsServices services);
  /// As the host starts the module: with the services that its facade filled from `data`.
  void Initialize(LiveOpsInitializationData data, LiveOpsServices services);
  /// The two forms above with only the host's services of `data`: without the kit's timers, texts and awards, what
  /// needs them does nothing.
  void Initialize(LiveOpsInitializationData data, std::string_view deeplink);
  void Initialize(LiveOpsInitializationData data);
  bool IsEnabled() const { return _isEnabled; }
  ProcessState InitializationState() const { return _initialization; }

  // Opening the event screen (`LiveOpsOpening`). False unless a current event is initialised and all its packs are
  // valid.

  bool OpenLiveOpsEventScreen(LiveOpsScreenPlacement placement) { return _opening.OpenLiveOpsEventScreen(placement); }
  /// With the open data as given, as the popups over the screen do.
  bool OpenLiveOpsEventScreen(const EventScreenSettings& settings) { return _opening.OpenLiveOpsEventScreen(settings); }
  bool OpenLiveOpsScreenFromGame() { return OpenLiveOpsEventScreen(LiveOpsScreenPlacement::GameScreen); }
  /// Nothing can drop the current event between a live-ops level's start and the menu after it.
  void OpenLiveOpsScreenFromWinScreen() { OpenLiveOpsEventScreen(LiveOpsScreenPlacement::WinScreen); }
  bool OpenLiveOpsFromBanner() { return OpenLiveOpsEventScreen(LiveOpsScreenPlacement::Banner); }
  bool OpenLiveOpsScreenFromLoseScreen() { return OpenLiveOpsEventScreen(LiveOpsScreenPlacement::LoseScreen); }
  bool OpenLiveOpsScreenFromDeeplink(std::string_view link) { return _opening.OpenLiveOpsScreenFromDeeplink(link); }
  /// How the event screen window opens; set by the screens. Without one nothing opens.
  void SetEventScreenOpener(std::function<bool(const EventScreenSettings&)> opener) {
    _opening.SetEventScreenOpener(std::move(opener));
  }
  void OpenStartScreen() { _opening.OpenStartScreen(); }
  void HideAllLiveOpsUi() { _opening.HideAllLiveOpsUi(); }

  // The current event.

  void UpdateState(bool allowFinish);
  /// From the banner and the finish popup.
  void SetEventFinished(std::int32_t eventId);
  /// Also used by the selection.
  void SetEventFinished(std::int32_t eventId, LiveOpsEventProgress& progress, bool isStartEvent);
  void SetNewCurrentEvent(std::shared_ptr<LiveOpsEvent> next);
  void OnBannerClicked();
  /// The host's loading screen waits for the current event's packs: they are asked for now, and a failure ends the
  /// wait with its alert.
  void WaitForCurrentEvent();
  /// The start-condition checkers that an event's conditions ask for, over the host and the module's install date.
  LiveOpsConditionCheckers GetSelectionCheckers(const LiveOpsEventConfig& config) const;
  std::vector<LiveOpsRewardItem_v3> GetRewardsToShow(const std::vector<LiveOpsRewardItem_v3>& rewards) const;

  // Properties (`LiveOpsProperties`).

  const base::Ref<LiveOpsSettings>& Settings() const { return _settings; }
  LiveOpsResourceManager* ResourceManager() const { return _resourceManager.get(); }
  LiveOpsEvent* CurrentEvent() const { return _currentEvent.get(); }
  const std::shared_ptr<LiveOpsEvent>& CurrentEventShared() const { return _currentEvent; }
  const LiveOpsEventConfig* CurrentEventConfig() const { return _properties.CurrentEventConfig(); }
  base::Ref<LiveOpsBundleData> CurrentEventBundleData() const { return _properties.CurrentEventBundleData(); }
  std::int32_t CurrentEventId() const { return _properties.CurrentEventId(); }
  std::string CurrentEventAnalyticsId() const { return _properties.CurrentEventAnalyticsId(); }
  std::int32_t CurrentSegment() const { return _properties.CurrentSegment(); }
  bool IsUniversalEvent() const { return _properties.IsUniversalEvent(); }
  const LiveOpsConfig* Config() const { return _properties.Config(); }
  const base::Ref<ui::IWindowsManager>& WindowsManager() const { return _properties.WindowsManager(); }
  const std::shared_ptr<ILiveOpsUiAdapter>& UiAdapter() const { return _uiAdapter; }
  const std::shared_ptr<ILiveOpsAppStateSender>& AppStateSender() const { return _appStateSender; }
  /// What the module's rules and screens use, as the host gave it.
  const LiveOpsServices& Services() const { return _services; }
  const LiveOpsInitializationData& InitializationData() const { return _initializationData; }
  /// Where each event's records are kept; none before the start.
  const std::shared_ptr<ILiveOpsProgressCollection>& ProgressCollection() const {
    return _initializationData.ProgressCollection;
  }

  LiveOpsSubControllerCommonProgress* CommonProgress() const { return _commonProgress.get(); }
  LiveOpsSubControllerNotifier* Notifier() const { return _notifier.get(); }
  LiveOpsSubControllerSounds* Sounds() const { return _sounds.get(); }
  LiveOpsThemeProvider* ThemeProvider() const { return _themeProvider.get(); }
  LiveOpsSubControllerBackendApi* BackendApi() const { return _backendApi.get(); }
  LiveOpsSubControllerConfig* ConfigController() const { return _configController.get(); }
  LiveOpsSubControllerEventsPrepare* EventsPrepare() const { return _eventsPrepare.get(); }

  // Progress sync (`LiveOpsProgressSync`), for a host that synchronises saves between devices.

  void GetSyncData(core::IDataProvider& syncDataProvider, ILiveOpsProgressCollection& syncProgressCollection) {
    _progressSync.GetSyncData(syncDataProvider, syncProgressCollection);
  }
  void MergeSyncData(core::IDataProvider& syncDataProvider, ILiveOpsProgressCollection& syncProgressCollection) {
    _progressSync.MergeSyncData(syncDataProvider, syncProgressCollection);
  }
  void MigrateToZorLiveOps(core::IDataProvider& dataProvider, ILiveOpsProgressCollection& progressCollection,
                           const LiveOpsCommonProgress& previousProgress,
                           const LiveOpsEventProgress* currentEventProgress,
                           const LiveOpsPostcardLevelsProgress* currentPostcardProgress,
                           const MapProgress* currentMapProgress) {
    _progressSync.MigrateToZorLiveOps(dataProvider, progressCollection, previousProgress, currentEventProgress,
                                      currentPostcardProgress, currentMapProgress);
  }

  // Queries of the current event (`LiveOpsQueries`); none or -1 without one.

  const std::vector<LiveOpsLevel>* GetAllLevels() const { return _queries.GetAllLevels(); }
  const LiveOpsLevel* GetLevel(std::string_view levelId) const { return _queries.GetLevel(levelId); }
  const LiveOpsLevel* GetLevel(std::int32_t levelNum) const { return _queries.GetLevel(levelNum); }
  std::int32_t GetLevelNumber(std::string_view levelId) const { return _queries.GetLevelNumber(levelId); }
  std::int32_t GetLevelsCount(LiveOpsLevelState state) const { return _queries.GetLevelsCount(state); }
  std::int32_t GetTotalLevelsCount() const { return _queries.GetTotalLevelsCount(); }
  std::optional<std::vector<const LiveOpsLevel*>> GetLevels(LiveOpsLevelState state) const {
    return _queries.GetLevels(state);
  }
  std::optional<std::vector<LiveOpsLevel*>> GetStageLevels(std::string_view levelId) const {
    return _queries.GetStageLevels(levelId);
  }
  std::int32_t GetCountOfLevelsToPlay() const { return _queries.GetCountOfLevelsToPlay(); }
  std::optional<std::string> GetLevelString(std::string_view levelId) const { return _queries.GetLevelString(levelId); }
  std::optional<base::Bytes> GetLevelBytes(std::string_view levelId) const { return _queries.GetLevelBytes(levelId); }
  std::unique_ptr<storage::ZVRPackageParser> GetCurrentLevelPackParser() const;
  template <class T>
  T GetFromLevelsPack() const {
    return _queries.GetFromLevelsPack<T>();
  }
  std::optional<std::filesystem::path> GetPackFileByEventId(std::int32_t eventId, LiveOpsResourceType type) const {
    return _queries.GetPackFileByEventId(eventId, type);
  }
  std::optional<std::filesystem::path> GetPackByPackId(std::int32_t packId, LiveOpsResourceType type) const {
    return _queries.GetPackByPackId(packId, type);
  }
  base::Ref<engine::Sprite> GetSprite(std::string_view spritePath, std::int32_t packId, LiveOpsResourceType type,
                                      ZvrTextureType inPackType) const {
    return _queries.GetSprite(spritePath, packId, type, inPackType);
  }
  base::Ref<engine::Sprite> GetSpriteFromLevelsPack(std::string_view spritePath) const {
    return _queries.GetSpriteFromLevelsPack(spritePath);
  }
  bool GetCustomValue(std::int32_t eventId, std::string_view key, std::optional<std::string>& value) const {
    return _queries.GetCustomValue(eventId, key, value);
  }
  bool SetCustomValue(std::int32_t eventId, std::string_view key, std::optional<std::string> value) {
    return _queries.SetCustomValue(eventId, key, std::move(value));
  }
  base::Ref<engine::Sprite> GetCustomAward(std::int32_t quality) const { return _queries.GetCustomAward(quality); }
  bool TryGetEventGradientColor(engine::Color& top, engine::Color& bottom) const {
    return _queries.TryGetEventGradientColor(top, bottom);
  }
  bool TryGetWinScreenShadowColor(engine::Color& color) const { return _queries.TryGetWinScreenShadowColor(color); }
  static std::pair<std::int32_t, std::int32_t> GetLevelLocation(const LiveOpsEvent* event, const LiveOpsLevel* level) {
    return LiveOpsQueries::GetLevelLocation(event, level);
  }
  LiveOpsEventState GetStartEventState() const { return _queries.GetStartEventState(); }
  std::vector<std::int32_t> GetFinishedEvents() const { return _queries.GetFinishedEvents(); }
  std::vector<LiveOpsFinishedEvent> GetFinishedEvents(LiveOpsEventState state) const {
    return _queries.GetFinishedEvents(state);
  }
  std::optional<LiveOpsEventProgress> GetProgress(std::int32_t eventId) const { return _queries.GetProgress(eventId); }

  // What events call back (ILiveOpsEventOwner).

  void OnConditionsReached(LiveOpsEvent& event) override;
  /// Runs `read`; what it makes stays when the open screens close.
  void KeepMadeBy(const std::function<void()>& read);
  void InitializeEventBannerData(LiveOpsEvent& event) override;
  void InitializeEventResourcesData(LiveOpsEvent& event) override;
  void InitializeEventLocalizationData(LiveOpsEvent& event) override;
  std::int32_t GetContentSegment() override;
  bool ValidateLevelPack(std::string& error) override;
  std::optional<std::string> GetBannerType() override;
  void OnSequenceUpdated(LiveOpsStageBasedProgress& progress, const LiveOpsSequence& sequence) override;

  const LiveOpsEventInitializationData& EventInitializationData() const { return _eventInitializationData; }

 private:
  /// What the statement of the event's pack of `type`, a pack of texts, states of them; none when it is not stored.
  std::optional<LiveOpsStatedTexts> StatedTextsOf(const LiveOpsEvent& event, LiveOpsResourceType type) const;
  void OnConfigLoaded(const LiveOpsConfig& config, bool fromCache, bool isChanged);
  void UpgradeModule(const std::string& previousVersion);
  std::int32_t EventIdForBackend() const;
  void UpdateStartEventState(LiveOpsEventState state);
  void SetFinishTimer(LiveOpsEvent& event);
  void OnFinishTime() { UpdateState(false); }
  void OnFinishUiTime();

  // Host notifications.
  void OnLiveOpsLevelStarted(const std::string& levelId, int stage);
  void OnLiveOpsLevelProgressChanged(const std::string& levelId, float progress);
  void OnLevelFinish(const std::string& levelId, float progress, int time1S, const UsedBoosters& boosters, int stage);
  void OnLevelFailed(const std::string& levelId, float progress, int time1S, int stage);
  void OnSessionChanged();
  void OnHideLiveOpsUi();

  // Downloads.
  void OnDownloadEventDepsSuccess(EventToDownload& event);
  void OnPackageDownloaded(EventToDownload& event, LiveOpsResourceType type);
  void OnPackageGivenUp(EventToDownload& event, LiveOpsResourceType type);
  void OnDownloadEventDepsFailed(EventToDownload& event, std::shared_ptr<core::IFallbackData> failure);
  /// A loading screen that waits for the current event gives way to the alert for `failure`.
  void TellEventFailed(const std::shared_ptr<core::IFallbackData>& failure);
  /// Reports the failure; answers whether it is worth waiting for.
  bool OnFallback(const core::IFallbackData& failure, std::int32_t eventId, const std::string& analyticsId);

  // Event callbacks.
  void OnEventStateChanged(LiveOpsEvent& event, LiveOpsEventState state);
  void OnEventProgressChanged(LiveOpsEvent& event, const LiveOpsEventProgress& progress);
  void OnApplyEventRewards(std::int32_t eventId, const std::vector<LiveOpsRewardItem_v3>& rewards);
  void OnCanShowBanner(LiveOpsEvent& event);
  void OnCanShowFullUi(LiveOpsEvent& event);

  base::Ref<LiveOpsSettings> _settings;
  LiveOpsServices _services;
  base::Ref<LiveOpsServicesRoot> _servicesRoot;
  base::Ref<ui::ClosedScreenAssets> _closedScreenAssets;
  std::shared_ptr<LiveOpsEvent> _currentEvent;
  LiveOpsInitializationData _initializationData;
  std::optional<LiveOpsDeeplink> _deeplink;
  LiveOpsEventInitializationData _eventInitializationData;
  ProcessState _initialization = ProcessState::None;
  bool _oldAssetsRemoved = false;
  bool _leftoversRemoved = false;
  bool _isEnabled = false;
  std::shared_ptr<LiveOpsResourceManager> _resourceManager;
  std::shared_ptr<core::TimerData> _timer;
  std::shared_ptr<core::TimerData> _timerUiFinish;
  std::shared_ptr<ILiveOpsUiAdapter> _uiAdapter;
  std::shared_ptr<ILiveOpsAppStateSender> _appStateSender;
  std::unique_ptr<LiveOpsSubControllerCommonProgress> _commonProgress;
  std::unique_ptr<LiveOpsSubControllerNotifier> _notifier;
  std::unique_ptr<LiveOpsSubControllerSounds> _sounds;
  /// The current event's theme settings, asked after the game's theme.
  std::unique_ptr<LiveOpsThemeProvider> _themeProvider;
  std::shared_ptr<LiveOpsSubControllerBackendApi> _backendApi;
  std::shared_ptr<LiveOpsSubControllerConfig> _configController;
  std::unique_ptr<LiveOpsSubControllerEventsPrepare> _eventsPrepare;
  LiveOpsOpening _opening;
  LiveOpsProperties _properties;
  LiveOpsProgressSync _progressSync;
  LiveOpsQueries _queries;
};

}  // namespace tessaly::liveops
