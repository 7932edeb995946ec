/*
 * Runs the module around one current event: it wires the sub-controllers to the host's services
 * and moves events, progress, downloads and analytics between them. `Initialize` builds
 * everything, subscribes to the host and asks for the stored config, then for a fresh one. Both
 * arrive in `OnConfigLoaded`, which passes them to `_eventsPrepare`, and that picks an event
 * through `SetNewCurrentEvent`. Events report back through the callbacks in
 * `_eventInitializationData`, and the host reports levels and sessions through its signals.
 * Listeners may replace the current event during a call, so several methods pin it or compare it
 * again before using it.
 */
#include "liveops/core/live_ops_controller.h"

#include "engine/scene/asset.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "liveops/ui/screen/event_screen_opener.h"
#include "presentation/localization/files/authored_files.h"
#include "ui/feature_data/closed_screen_assets.h"

#include "base/format.h"
#include "base/guard.h"
#include "base/numbers.h"
#include "core/data/data_provider.h"
#include "core/timers/wall_clock_timers.h"
#include "core/utils/application_utils.h"
#include "engine/scene/node.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/core/live_ops_backend_api.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_config_controller.h"
#include "liveops/core/live_ops_deeplink.h"
#include "liveops/core/live_ops_events_prepare.h"
#include "liveops/core/live_ops_host.h"
#include "liveops/core/live_ops_notifier.h"
#include "liveops/core/live_ops_settings.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/model/stage_based_event.h"
#include "liveops/packs/live_ops_pack_assets.h"
#include "liveops/ui/theme/live_ops_theme_provider.h"
#include "platform/utils/device_utils.h"
#include "presentation/themes/theme_manager.h"
#include "storage/zvr/zvr_package_parser.h"
#include "ui/windows/i_windows_manager.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::liveops {
namespace {

namespace onboarding {
// Each value is both the key of the step in the event's progress and the step reported to
// analytics, so a change here affects saved progress as well as the reports.
constexpr std::string_view Banner = "1";
constexpr std::string_view GameStart = "4";
constexpr std::string_view GameFinish = "5";
}  // namespace onboarding

base::DateTime AddSeconds(base::DateTime time, std::int64_t seconds) {
  // Saturating, so a finish date near the end of the range stays at its limit instead of
  // overflowing when the seconds are added.
  return time.AddSaturating(base::TimeSpan::FromSeconds(static_cast<double>(seconds)));
}

}  // namespace

bool LiveOpsSubControllerBase::IsEnabled() const {
  // A sub-controller made without a controller counts as enabled.
  return !_controller || _controller->IsEnabled();
}

// The helpers receive the controller before `Initialize` has made any sub-controller or stored any
// service.
LiveOpsController::LiveOpsController() : _opening(*this), _properties(*this), _progressSync(*this), _queries(*this) {}

// Defaulted here, where the included headers complete the types held by the unique pointers, as
// their deletion requires.
LiveOpsController::~LiveOpsController() = default;

void LiveOpsController::Describe(base::Fields& fields) {
  // `Initialize` dereferences `_settings` without a test, hence required.
  fields.Required("settings", _settings);
}

void LiveOpsController::OnDestroy() {
  // Both timers call back into this object, so they are stopped before it goes.
  if (const base::Ref<core::WallClockTimers>& timers = _services.Timers) {
    timers->StopTimer(_timer);
    timers->StopTimer(_timerUiFinish);
  }
  if (_resourceManager) _resourceManager->Dispose();
  // The theme manager was given a bare pointer, which must be withdrawn while the provider still
  // exists.
  if (_themeProvider) presentation::ThemeManager::UnregisterThemeProvider(_themeProvider.get());
  // The analytics state is static, so an instance that was never initialized leaves it alone.
  if (_initialization != ProcessState::None) LiveOpsAnalytics::Reset();
  // The windows manager may outlive the module; its screens then find no services.
  if (_servicesRoot) _servicesRoot->SetServices({});
}

void LiveOpsController::Initialize(LiveOpsInitializationData data, std::string_view deeplink,
                                   LiveOpsServices services) {
  // Tested before the link is parsed, so a repeated call cannot replace the link of the first one.
  if (_initialization != ProcessState::None) return;
  // Stored before the main overload runs, because that one reads `_deeplink` when it chooses the
  // first event. A link that does not parse, or that is not for this module, is ignored.
  if (auto link = LiveOpsDeeplink::Parse(deeplink); link && link->IsLiveOpsLink()) _deeplink = std::move(link);
  Initialize(std::move(data), std::move(services));
}

void LiveOpsController::Initialize(LiveOpsInitializationData data, std::string_view deeplink) {
  // Built in a statement of its own: inside the call below, the order of the arguments is
  // unspecified and `data` might already have been moved from.
  LiveOpsServices services = LiveOpsServices::FromInitializationData(data, this);
  Initialize(std::move(data), deeplink, std::move(services));
}

void LiveOpsController::Initialize(LiveOpsInitializationData data) {
  LiveOpsServices services = LiveOpsServices::FromInitializationData(data, this);
  Initialize(std::move(data), std::move(services));
}

void LiveOpsController::Initialize(LiveOpsInitializationData data, LiveOpsServices services) {
  // This line and the next run on a repeated call too, so calling again enables the module once
  // more without building it twice.
  GetNode().KeepAcrossScenes();
  _isEnabled = true;
  if (_initialization != ProcessState::None) return;
  // Checked while the state is still `None`: if it throws, a later call with good data can still
  // initialize.
  data.Check();
  _initialization = ProcessState::Progress;
  _initializationData = std::move(data);
  _services = std::move(services);
  if (!_services.Controller) _services.Controller = this;
  _uiAdapter = _initializationData.UiAdapter;
  _appStateSender = _initializationData.AppStateSender;
  // An id of zero or less leaves the one in the settings.
  if (_initializationData.AppId > 0) _settings->SetAppId(_initializationData.AppId);

  // The sub-controllers are created first and initialized further down, because they are handed to
  // one another: the resource manager and the config controller both take `_backendApi`.
  _commonProgress = std::make_unique<LiveOpsSubControllerCommonProgress>(this);
  _notifier = std::make_unique<LiveOpsSubControllerNotifier>(this);
  _sounds = std::make_unique<LiveOpsSubControllerSounds>(this);
  _themeProvider = std::make_unique<LiveOpsThemeProvider>(base::Ref<LiveOpsController>(this));
  presentation::ThemeManager::RegisterThemeProvider(_themeProvider.get());
  _backendApi = std::make_shared<LiveOpsSubControllerBackendApi>(this);
  _configController = std::make_shared<LiveOpsSubControllerConfig>(this);
  _eventsPrepare = std::make_unique<LiveOpsSubControllerEventsPrepare>(this);

  _resourceManager = std::make_shared<LiveOpsResourceManager>(
      _initializationData.DataProvider, _initializationData.JsonProvider, _backendApi, _settings,
      _initializationData.ZorUtils, base::Ref<engine::Component>(this),
      base::Guard(this, &LiveOpsController::OnDownloadEventDepsFailed),
      base::Guard(this, &LiveOpsController::OnPackageDownloaded),
      base::Guard(this, &LiveOpsController::OnDownloadEventDepsSuccess));
  _resourceManager->SetOnPackageGivenUp(base::Guard(this, &LiveOpsController::OnPackageGivenUp));
  _resourceManager->SetPlayedLevels(
      [progress = _initializationData.ProgressCollection](const LiveOpsEventConfig& config) {
        // Without a progress collection there is no answer about played levels, which is different
        // from an answer that none were played.
        return progress ? PlayedLevels(*progress, config) : std::nullopt;
      });

  // The way back from events to this controller, handed to `_eventsPrepare` below. It is filled
  // only after `_resourceManager` exists, since it holds a bare pointer to it.
  _eventInitializationData = {
      .ProgressCollection = _initializationData.ProgressCollection,
      .ResourceManager = _resourceManager.get(),
      .StateChanged = base::Guard(this, &LiveOpsController::OnEventStateChanged),
      .ProgressChanged = base::Guard(this, &LiveOpsController::OnEventProgressChanged),
      .ApplyReward = base::Guard(this, &LiveOpsController::OnApplyEventRewards),
      .CanShowBanner = base::Guard(this, &LiveOpsController::OnCanShowBanner),
      .CanShowFullUi = base::Guard(this, &LiveOpsController::OnCanShowFullUi),
      .Controller = this,
      .JsonProvider = _initializationData.JsonProvider,
      .Awards = _services.Awards,
  };

  LiveOpsAnalytics::Initialize(_initializationData.DataProvider, base::Ref<LiveOpsController>(this));
  _sounds->Initialize(*_settings);
  // A function, so the id is read when it is called and a later change in the settings is seen; it
  // gives 0 when the settings are gone.
  _backendApi->Initialize([settings = _settings] { return settings ? settings->AppId() : 0; },
                          _settings->RequestTimeoutConfigs, _settings->RequestTimeoutContent,
                          _initializationData.WebRequestProvider, _initializationData.JsonProvider);
  _configController->Initialize(_initializationData.DataProvider, _initializationData.AbProvider, _backendApi,
                                _settings, base::Ref<engine::Component>(this),
                                base::Guard(this, &LiveOpsController::OnConfigLoaded));
  // Comes after the config controller is initialized, because `UpgradeModule` clears and saves
  // that controller's record, which needs its data provider.
  _commonProgress->Initialize(_initializationData.DataProvider, _settings->AppVersion(), _appStateSender->InstallDate(),
                              base::Guard(this, &LiveOpsController::UpgradeModule));
  _eventsPrepare->Initialize(
      base::Guard(this, &LiveOpsController::SetNewCurrentEvent), [this](std::int32_t id) { return GetProgress(id); },
      _eventInitializationData, *_commonProgress, _resourceManager.get());

  LiveOpsLocalization::Initialize(_services.Localization);
  // The event's screens take most of the pack's pictures, and the windows manager would keep them for the next visit.
  if (auto* windows = dynamic_cast<ui::WindowsManager*>(WindowsManager().Get())) {
    _servicesRoot = &windows->GetNode().AddComponent<LiveOpsServicesRoot>();
    _servicesRoot->SetServices(_services);
    _closedScreenAssets = &windows->GetNode().AddComponent<ui::ClosedScreenAssets>();
    // The watcher sits on the windows manager's node and may outlive the controller, hence the
    // test of the reference before it is asked.
    _closedScreenAssets->Watch(*windows, [resources = base::Ref<LiveOpsController>(this)](const engine::Asset& asset) {
      return resources && resources->ResourceManager()->IsBundleAsset(asset);
    });
  }
  // An opener that is already installed is kept.
  if (!_opening.HasEventScreenOpener()) InstallEventScreenOpener(*this);

  // Before `Config()` is read below and before the stored config is requested, so neither sees the
  // discarded record.
  if (_initializationData.UpdateSavedConfig) _configController->ClearSavedConfig();
  // The stored packs are checked for what the saved events' screens read, their levels' previews too.
  _resourceManager->ExpectReads(_configController->Config());
  // No list is passed here; once an event is current, `SetNewCurrentEvent` limits the updates to
  // the packs which that event allows.
  _resourceManager->ApplyUpdates();

  std::int32_t linkedEvent = 0;
  // A link decides only when no event is saved as current: with event 12 saved, a link to 15 is
  // ignored. It also cannot revive a finished event. This has to precede the config requests,
  // where the selection and the id sent to the backend depend on it.
  if (_deeplink && _commonProgress->CurrentEventId() == -1 && _deeplink->IsEventIdParameter(linkedEvent) &&
      !_commonProgress->IsEventFinished(linkedEvent)) {
    _commonProgress->SetCurrentEventId(linkedEvent);
  }

  // Subscribed once the sub-controllers are initialized, because the handlers use them without
  // further tests.
  _appStateSender->LiveOpsLevelStarted.Subscribe(this, &LiveOpsController::OnLiveOpsLevelStarted);
  _appStateSender->LiveOpsLevelProgressChanged.Subscribe(this, &LiveOpsController::OnLiveOpsLevelProgressChanged);
  _appStateSender->LiveOpsLevelComplete.Subscribe(this, &LiveOpsController::OnLevelFinish);
  _appStateSender->LiveOpsLevelFailed.Subscribe(this, &LiveOpsController::OnLevelFailed);
  _appStateSender->SessionChanged.Subscribe(this, &LiveOpsController::OnSessionChanged);
  _uiAdapter->HideLiveOpsUi.Subscribe(this, &LiveOpsController::OnHideLiveOpsUi);

  // This reports the stored config during the call, so `InitializedCallback` runs inside
  // `Initialize`. An event selected from that config is then already current when the next line
  // works out the id for the backend.
  _configController->RequestCachedConfig();
  _configController->RequestConfig(EventIdForBackend(), _appStateSender->GetBannerType(), _settings->AppVersion());
}

// Gives the id only of an event whose banner was shown and whose finish window is still open, and
// otherwise -1, which leaves the "cached" parameter out of the request.
std::int32_t LiveOpsController::EventIdForBackend() const {
  const std::int32_t id = _commonProgress->CurrentEventId();
  if (id == -1) return -1;
  const std::optional<LiveOpsEventProgress> progress = GetProgress(id);
  if (!progress || !progress->IsCustomValue(progress_keys::BannerShown)) return -1;
  // Zero means that no finish time is recorded, so there is no window to test.
  if (progress->FinishTimeLong == 0) return id;
  const base::DateTime finish = LiveOpsTimeManager::FromLiveopsLong(progress->FinishTimeLong);
  // The comparison is strict: an event that finished at 12:00 is still sent at exactly 12:00 plus
  // `ShowFinishUiTime`, and no longer after that.
  return AddSeconds(finish, ShowFinishUiTime) < LiveOpsTimeManager::Now() ? -1 : id;
}

void LiveOpsController::OnConfigLoaded(const LiveOpsConfig& config, bool fromCache, bool isChanged) {
  if (_initialization != ProcessState::Complete) {
    // Set before the callback, so a config that arrives while the callback runs does not call it a
    // second time.
    _initialization = ProcessState::Complete;
    if (_initializationData.InitializedCallback) _initializationData.InitializedCallback();
  }
  // For the first config that differs from the saved one, and for the run's first config, so that a pack that an
  // earlier run kept for want of its replacement goes once that is stored.
  if ((isChanged && !_oldAssetsRemoved) || !_leftoversRemoved) {
    _leftoversRemoved = true;
    _oldAssetsRemoved = _oldAssetsRemoved || isChanged;
    _resourceManager->RemoveUnusedPackages(CurrentEventConfig(), config, _commonProgress->GetFinishedEventsIds());
  }
  if (isChanged) LiveOpsAnalytics::ConfigUpdated(_initializationData.DataProvider, config, fromCache);
  _eventsPrepare->WorkWithConfig(config, isChanged);
}

void LiveOpsController::UpgradeModule(const std::string& previousVersion) {
  // The saved config is dropped whatever the previous version was, while the cache folder moves
  // only for older ones: 2.9.4 moves it, 3.0.0 does not.
  if (_configController) _configController->ClearSavedConfig();
  // The comparison answers 1 when the first version is the lower one.
  if (core::ApplicationUtils::CompareVersions(previousVersion, "3.0.0") == 1 && _resourceManager) {
    _resourceManager->MoveCacheFolder();
  }
}

std::unique_ptr<storage::ZVRPackageParser> LiveOpsController::GetCurrentLevelPackParser() const {
  return _queries.GetCurrentLevelPackParser();
}

// The current event.

void LiveOpsController::SetNewCurrentEvent(std::shared_ptr<LiveOpsEvent> next) {
  // Takes the old event down completely before the next one starts, since both use the same
  // timers, windows, texts and theme. Passing the event that is already current, or null when
  // there is none, does nothing and raises no signal.
  if (next == _currentEvent) return;
  // The host's start screen was closed for the event's windows; once they are unloaded nothing else brings it back.
  bool wasOnScreen = false;
  // The copy keeps the old event alive to the end of the block, after `_currentEvent` has let go
  // of it.
  if (const std::shared_ptr<LiveOpsEvent> old = _currentEvent) {
    // Read before `Unload()`, which takes the windows away.
    wasOnScreen = WindowsManager() && WindowsManager()->GetTop();
    if (const base::Ref<core::WallClockTimers>& timers = _services.Timers) {
      timers->StopTimer(_timer);
      timers->StopTimer(_timerUiFinish);
    }
    _timer.reset();
    _timerUiFinish.reset();
    if (old->BundleData && old->BundleData->UiScreenSettings && WindowsManager()) {
      WindowsManager()->RemoveSceneSettings(old->BundleData->UiScreenSettings);
    }
    if (WindowsManager()) WindowsManager()->Unload();
    LiveOpsLocalization::RemoveBannerLocalizationIfExists();
    LiveOpsLocalization::RemoveEventLocalizationIfExists();
    _themeProvider->UnloadCurrent();
    // Removed from the selectable events, so that the next selection does not find it again.
    _eventsPrepare->RemoveSelectableById(old->Id());
    old->StopChecking();
    _currentEvent.reset();
    // Last, once the windows, texts and theme that use the event's assets have been released.
    _resourceManager->UnloadResources(old->Id());
  }
  _currentEvent = std::move(next);
  if (_currentEvent) {
    LiveOpsEvent& event = *_currentEvent;
    // Before `InitializeEvent`, so that the event reads its packs with the allowed updates already
    // in place.
    _resourceManager->ApplyUpdates(event.PackagesValidation().GetAllowedToUpdatePacks());
    KeepMadeBy([&] { event.InitializeEvent(); });
    event.StartChecking();
    // The two calls above can change the state and thereby retire the event. The address is
    // compared first, so the state of an event that may already be destroyed is not read.
    if (_currentEvent.get() == &event && event.State() == LiveOpsEventState::Started) {
      SetFinishTimer(event);
      if (const base::Ref<core::WallClockTimers>& timers = _services.Timers) {
        _timerUiFinish = timers->SetupTimer(AddSeconds(event.FinishDate(), ShowFinishUiTime),
                                            core::TimerCallback::Of(this, &LiveOpsController::OnFinishUiTime));
      }
    }
  }
  // Taken from `_currentEvent`, not from `next`, which was moved from; this also gives the right
  // id when the event was replaced meanwhile. The value -1 stands for no event.
  _commonProgress->SetCurrentEventId(_currentEvent ? _currentEvent->Id() : -1);
  EventChanged.Raise();
  if (wasOnScreen && _uiAdapter) _uiAdapter->OpenStartScreen();
}

void LiveOpsController::SetFinishTimer(LiveOpsEvent& event) {
  const base::Ref<core::WallClockTimers>& timers = _services.Timers;
  if (!timers) return;
  // An event that starts inside `StartChecking` gets here twice, from `OnEventStateChanged` and
  // from `SetNewCurrentEvent`; stopping the earlier timer leaves just one.
  timers->StopTimer(_timer);
  _timer = timers->SetupTimer(event.FinishDate(), core::TimerCallback::Of(this, &LiveOpsController::OnFinishTime));
}

void LiveOpsController::OnFinishUiTime() {
  _timerUiFinish.reset();
  // With no window open the player is already outside the event's screens, and nothing needs to be
  // opened.
  if (WindowsManager() && WindowsManager()->GetTop()) OpenStartScreen();
}

void LiveOpsController::UpdateState(bool allowFinish) {
  if (_currentEvent) {
    // Pinned: a listener of the state change (the banner's finish popup check) may retire the event meanwhile.
    const std::shared_ptr<LiveOpsEvent> event = _currentEvent;
    event->UpdateState(allowFinish);
  } else if (_eventsPrepare) {
    // With no event to update, the call is used as another chance to select one.
    _eventsPrepare->TryToSelectEvent();
  }
}

void LiveOpsController::SetEventFinished(std::int32_t eventId) {
  // An id other than the current event's is ignored, so a late or repeated call cannot end the
  // event that followed.
  if (!_currentEvent || _currentEvent->Id() != eventId) return;
  const bool bannerShown = _currentEvent->IsCustomValue(progress_keys::BannerShown);
  LiveOpsAnalytics::LiveOpsState(_currentEvent->AnalyticsId(), eventId, AnalyticsEventState::state_finished,
                                 _currentEvent->SegmentId(),
                                 base::EnumName(bannerShown ? AMessageFinished::hidden : AMessageFinished::skipped));
  // Pinned, because the progress passed on belongs to the event and a listener of `EventFinished`
  // may release it.
  const std::shared_ptr<LiveOpsEvent> event = _currentEvent;
  // The finish is recorded and saved before the event is dropped, so whatever `EventChanged` sets
  // off already finds the id among the finished ones.
  SetEventFinished(eventId, event->Progress(), event->IsStartEvent());
  SetNewCurrentEvent(nullptr);
}

// Works from the progress alone and does not touch `_currentEvent`.
void LiveOpsController::SetEventFinished(std::int32_t eventId, LiveOpsEventProgress& progress, bool isStartEvent) {
  // The progress is written back only when `SetCustomValue` answers true.
  if (progress.SetCustomValue(progress_keys::Finished) && _initializationData.ProgressCollection) {
    _initializationData.ProgressCollection->SetProgress(eventId, progress);
  }
  if (progress.IsCustomValue(progress_keys::BannerShown)) _commonProgress->SetIsOldUser(true);
  _commonProgress->AddFinishedEvent(eventId, progress.State, progress.FinishTimeLong);
  if (isStartEvent) UpdateStartEventState(progress.State);
  _commonProgress->SaveCommonProgress();
  // Raised after the save, so listeners see the finished event in the stored common progress.
  EventFinished.Raise(eventId, progress.State);
}

void LiveOpsController::UpdateStartEventState(LiveOpsEventState state) {
  const LiveOpsEventState stored = _commonProgress->StartEventState();
  // Relies on the order of the enum. A stored state beyond `Started` is final, and before that
  // only a higher state is written, so `Started` arriving twice is saved once.
  if (stored > LiveOpsEventState::Started || stored >= state) return;
  _commonProgress->SetStartEventState(state);
  _commonProgress->SaveCommonProgress();
}

LiveOpsConditionCheckers LiveOpsController::GetSelectionCheckers(const LiveOpsEventConfig& config) const {
  return MakeConditionCheckers(config.GetConditionsMeta(), _appStateSender,
                               LiveOpsTimeManager::FromLiveopsLong(_commonProgress->InstallDateLong()),
                               _services.Timers);
}

std::vector<LiveOpsRewardItem_v3> LiveOpsController::GetRewardsToShow(
    const std::vector<LiveOpsRewardItem_v3>& rewards) const {
  std::vector<LiveOpsRewardItem_v3> shown;
  for (const LiveOpsRewardItem_v3& reward : rewards) {
    // Keeps the order and any duplicates. Without a sender nothing can be confirmed as showable,
    // and the result is empty.
    if (_appStateSender && _appStateSender->CanShowReward(reward.Type)) shown.push_back(reward);
  }
  return shown;
}

// Events' callbacks.

void LiveOpsController::OnConditionsReached(LiveOpsEvent& /*event*/) {
  // An event whose conditions are met never displaces the current one; it waits until there is
  // none.
  if (!_currentEvent && _eventsPrepare) _eventsPrepare->TryToSelectEvent();
}

// `read` has to finish before this returns, because callers pass lambdas that hold references to
// their own locals.
void LiveOpsController::KeepMadeBy(const std::function<void()>& read) {
  // An event's banner, catalog and texts may arrive while a screen is open; they are the event's, not the screen's.
  if (_closedScreenAssets) {
    _closedScreenAssets->KeepMadeBy(read);
  } else {
    read();
  }
}

std::optional<LiveOpsStatedTexts> LiveOpsController::StatedTextsOf(const LiveOpsEvent& event,
                                                                   LiveOpsResourceType type) const {
  const LiveOpsConfigResource* pack = event.Config().GetPack(type);
  // No value when the event's config has no pack of this type; the same answer follows below when
  // the manager has no stated keys for the pack. Otherwise the keys go together with the pack's
  // resource name.
  if (!pack || !_resourceManager) return std::nullopt;
  std::optional<net::TextKeys> keys = _resourceManager->StatedTexts(pack->id, type);
  if (!keys) return std::nullopt;
  return LiveOpsStatedTexts{LiveOpsResourceManager::GetResourceName(type, pack->id), std::move(*keys)};
}

void LiveOpsController::InitializeEventBannerData(LiveOpsEvent& event) {
  // An event without a banner pack shows its banner with the texts of its localization pack.
  LiveOpsLocalization::AddBannerLocalization(
      event.LocalizationFilesBanner.Get(),
      StatedTextsOf(event, event.IsInternalBanner() ? LiveOpsResourceType::Localization : LiveOpsResourceType::Banner));
  // The theme follows the current event only, while the texts above are added for whichever event
  // is passed.
  if (&event == _currentEvent.get()) _themeProvider->AddBannerSettings();
}

void LiveOpsController::InitializeEventResourcesData(LiveOpsEvent& event) {
  // `SetNewCurrentEvent` removes these same settings when the event is retired, so the two places
  // must stay in step.
  if (event.BundleData && event.BundleData->UiScreenSettings && WindowsManager()) {
    WindowsManager()->AddUiSceneSettings(event.BundleData->UiScreenSettings);
  }
  if (&event == _currentEvent.get()) {
    _themeProvider->AddEventSettings();
    // An internal banner has no pack of its own, so its theme settings are added with the event's
    // resources.
    if (event.IsInternalBanner()) _themeProvider->AddBannerSettings();
  }
}

void LiveOpsController::InitializeEventLocalizationData(LiveOpsEvent& event) {
  LiveOpsLocalization::AddEventLocalization(event.LocalizationFiles.Get(),
                                            StatedTextsOf(event, LiveOpsResourceType::Localization));
}

std::int32_t LiveOpsController::GetContentSegment() {
  return _appStateSender ? _appStateSender->GetContentSegment() : 0;
}

bool LiveOpsController::ValidateLevelPack(std::string& error) {
  // Without a sender the pack counts as invalid, and `error` is left as the caller passed it.
  return _appStateSender && _appStateSender->ValidateLevelPack(error);
}

std::optional<std::string> LiveOpsController::GetBannerType() {
  if (!_appStateSender) return std::nullopt;
  return _appStateSender->GetBannerType();
}

void LiveOpsController::OnSequenceUpdated(LiveOpsStageBasedProgress& progress, const LiveOpsSequence& sequence) {
  SequenceUpdated.Raise(progress, sequence);
}

void LiveOpsController::OnEventStateChanged(LiveOpsEvent& event, LiveOpsEventState state) {
  switch (state) {
    case LiveOpsEventState::Started:
      // Events that are not current can start too; the finish timer belongs to the current one.
      if (&event == _currentEvent.get()) SetFinishTimer(event);
      break;
    case LiveOpsEventState::Lost:
    // Lost and missed events are both reported as completed by time, a won one as completed by
    // progress.
    case LiveOpsEventState::Missed:
      LiveOpsAnalytics::LiveOpsState(event, AnalyticsEventState::state_completed,
                                     base::EnumName(AMessageCompleted::time));
      break;
    case LiveOpsEventState::Won:
      LiveOpsAnalytics::LiveOpsState(event, AnalyticsEventState::state_completed,
                                     base::EnumName(AMessageCompleted::progress));
      break;
    case LiveOpsEventState::Idle:
      break;
  }
  // The start event's state is saved before the signal, so listeners find it up to date.
  if (event.IsStartEvent()) UpdateStartEventState(state);
  EventStateChanged.Raise(event, state);
}

void LiveOpsController::OnEventProgressChanged(LiveOpsEvent& event, const LiveOpsEventProgress& progress) {
  if (_initializationData.ProgressCollection) _initializationData.ProgressCollection->SetProgress(event.Id(), progress);
}

void LiveOpsController::OnApplyEventRewards(std::int32_t eventId, const std::vector<LiveOpsRewardItem_v3>& rewards) {
  ApplyReward.Raise(eventId, rewards);
}

void LiveOpsController::OnCanShowBanner(LiveOpsEvent& event) {
  // Other selectable events can become ready as well; only the current one is announced.
  if (&event == _currentEvent.get()) EventInitializationStateChanged.Raise(event);
}

void LiveOpsController::OnCanShowFullUi(LiveOpsEvent& event) {
  // The same filter as for the banner: the host is told of readiness for the current event alone.
  if (&event != _currentEvent.get()) return;
  EventInitializationStateChanged.Raise(event);
  if (_uiAdapter) _uiAdapter->ReadyToShowEvent();
}

// Host notifications.

namespace {

/// The level's id, with its stage when the host plays one.
std::string AnalyticsLevelId(const std::string& levelId, int stage) {
  // A stage of -1 means that the host plays none: "level7" with stage 2 becomes "level7_2", and
  // with -1 it stays "level7".
  return stage == -1 ? levelId : base::Format("{0}_{1}", levelId, stage);
}

}  // namespace

void LiveOpsController::OnLiveOpsLevelStarted(const std::string& levelId, int stage) {
  if (!_currentEvent) return;
  LiveOpsEvent& event = *_currentEvent;
  // The step is reported and the progress saved only when `CompleteOnBoardingStep` answers true,
  // so a step already completed is not sent again.
  if (event.Progress().CompleteOnBoardingStep(onboarding::GameStart)) {
    LiveOpsAnalytics::LiveOpsOnBoarding(event.AnalyticsId(), event.Id(), onboarding::GameStart,
                                        LiveOpsAnalytics::kOnBoardingTotalSteps, event.SegmentId());
    event.SaveProgress();
  }
  // Looked up by the plain id; the stage is added only to the id that goes to analytics.
  const auto [levelNum, difficulty] = _queries.FindLevel(levelId);
  LiveOpsAnalytics::LiveOpsLevelStart(event.AnalyticsId(), event.Id(), levelNum, AnalyticsLevelId(levelId, stage),
                                      difficulty, GetLevelLocation(&event, event.GetLevel(levelId)), event.SegmentId());
}

void LiveOpsController::OnLiveOpsLevelProgressChanged(const std::string& levelId, float progress) {
  if (_currentEvent) _currentEvent->SetLevelProgress(levelId, progress);
}

void LiveOpsController::OnLevelFinish(const std::string& levelId, float progress, int time1S,
                                      const UsedBoosters& boosters, int stage) {
  if (!_currentEvent) return;
  // Pinned, because completing the level may finish the event and replace the current one, while
  // the report below still reads from it.
  const std::shared_ptr<LiveOpsEvent> event = _currentEvent;
  if (event->Progress().CompleteOnBoardingStep(onboarding::GameFinish)) {
    LiveOpsAnalytics::LiveOpsOnBoarding(event->AnalyticsId(), event->Id(), onboarding::GameFinish,
                                        LiveOpsAnalytics::kOnBoardingTotalSteps, event->SegmentId());
    event->SaveProgress();
  }
  // A progress of 0.99 is stored as partial, while 1 or more completes the level.
  if (progress < 1) {
    event->SetLevelProgress(levelId, progress);
  } else {
    event->SetLevelComplete(levelId);
  }
  auto [levelNum, difficulty] = _queries.FindLevel(levelId);
  const std::string analyticsLevel = AnalyticsLevelId(levelId, stage);
  // The lookup runs after the progress was applied. When analytics last recorded this same level,
  // stage included, the number kept there takes precedence.
  if (analyticsLevel == LiveOpsAnalytics::LastLevelId) levelNum = LiveOpsAnalytics::LastLevelNum;
  LiveOpsAnalytics::LiveOpsLevelFinish(event->AnalyticsId(), event->Id(), levelNum, analyticsLevel, difficulty, time1S,
                                       boosters, GetLevelLocation(event.get(), event->GetLevel(levelId)),
                                       event->SegmentId());
}

void LiveOpsController::OnLevelFailed(const std::string& levelId, float progress, int time1S, int stage) {
  if (!_currentEvent) return;
  const std::shared_ptr<LiveOpsEvent> event = _currentEvent;
  event->SetLevelProgress(levelId, progress);
  auto [levelNum, difficulty] = _queries.FindLevel(levelId);
  const std::string analyticsLevel = AnalyticsLevelId(levelId, stage);
  if (analyticsLevel == LiveOpsAnalytics::LastLevelId) levelNum = LiveOpsAnalytics::LastLevelNum;
  LiveOpsAnalytics::LiveOpsLevelLose(event->AnalyticsId(), event->Id(), levelNum, analyticsLevel, difficulty, time1S,
                                     event->SegmentId());
  // Checked after the report, so the lost level is sent before any change of state that this check
  // brings.
  event->UpdateState(false);
}

void LiveOpsController::OnBannerClicked() {
  if (!_currentEvent) return;
  if (_currentEvent->Progress().CompleteOnBoardingStep(onboarding::Banner)) {
    LiveOpsAnalytics::LiveOpsOnBoarding(_currentEvent->AnalyticsId(), _currentEvent->Id(), onboarding::Banner,
                                        LiveOpsAnalytics::kOnBoardingTotalSteps, _currentEvent->SegmentId());
    _currentEvent->SaveProgress();
  }
}

void LiveOpsController::WaitForCurrentEvent() {
  // Does not block: it asks for the current event's download and returns at once.
  if (_currentEvent && _resourceManager) _resourceManager->DownloadNow(_currentEvent->Id());
}

void LiveOpsController::OnSessionChanged() {
  // `Complete` also implies that the config controller exists and has reported at least once.
  if (_initialization == ProcessState::Complete) _configController->OnSessionChanged();
}

void LiveOpsController::OnHideLiveOpsUi() {
  // Closes one window per notification, and nothing when the host uses another windows manager.
  if (auto* manager = dynamic_cast<ui::WindowsManager*>(WindowsManager().Get())) manager->CloseTopmost(false);
}

// Downloads.

void LiveOpsController::OnDownloadEventDepsSuccess(EventToDownload& event) {
  // Only a first download that fetched something is reported; updates and events whose packs were
  // all present are left out.
  if (event.TotalPackagesCount <= 0 || event.IsUpdate) return;
  LiveOpsAnalytics::LiveopsDownloadSuccess(
      event.AnalyticsId, event.Id, LiveOpsTimeManager::GetTime1s(event.StartDownloadTime),
      _initializationData.ZorUtils ? _initializationData.ZorUtils->GetAvailableDiskMemoryBytes() : -1);
}

void LiveOpsController::OnPackageDownloaded(EventToDownload& event, LiveOpsResourceType type) {
  // Matched by id among the selectable events, so a pack also counts for an event that is not
  // current yet. If the event has gone meanwhile, nothing happens.
  if (const std::shared_ptr<LiveOpsEvent> selectable = _eventsPrepare->GetSelectableById(event.Id)) {
    KeepMadeBy([&] { selectable->PackagesValidation().SetPackageDownloaded(type); });
  }
}

void LiveOpsController::OnPackageGivenUp(EventToDownload& event, LiveOpsResourceType type) {
  if (const std::shared_ptr<LiveOpsEvent> selectable = _eventsPrepare->GetSelectableById(event.Id)) {
    selectable->PackagesValidation().SetPackageGivenUp(type);
  }
}

void LiveOpsController::OnDownloadEventDepsFailed(EventToDownload& event,
                                                  std::shared_ptr<core::IFallbackData> failure) {
  // Network and storage failures are fixable, the others and a null failure are not. The player is
  // told only when the failed event is current and cannot show its full interface, so a failed
  // update of a playable event stays silent.
  const bool fixable = failure && OnFallback(*failure, event.Id, event.AnalyticsId);
  // Told first: the retry may start the next event's downloads.
  if (_currentEvent && _currentEvent->Id() == event.Id && !_currentEvent->CanShowFullUi()) TellEventFailed(failure);
  _resourceManager->Retry(fixable);
}

// Requires a current event, which the caller has checked; it is dereferenced below without a test.
void LiveOpsController::TellEventFailed(const std::shared_ptr<core::IFallbackData>& failure) {
  // The alerts of a tap on the banner, chosen as the banner chooses them.
  PopupType popup = PopupType::g_event_smth_wrong;
  LiveOpsAlertPopupType alert = LiveOpsAlertPopupType::SomethingWrong;
  const LiveOpsSubControllerBackendApi* backend = BackendApi();
  // The connection is tested first, so being offline wins over a storage failure.
  if (backend && !backend->IsInternetConnection()) {
    popup = PopupType::g_event_no_connection;
    alert = LiveOpsAlertPopupType::NoInternet;
  } else if (dynamic_cast<const core::StorageFallbackData*>(failure.get())) {
    popup = PopupType::g_event_full_storage;
    alert = LiveOpsAlertPopupType::NoDiskSpace;
  }
  // The opening is reported only when the adapter says that it showed the alert.
  if (!_uiAdapter || !_uiAdapter->ShowEventFailed(alert)) return;
  LiveOpsAnalytics::LiveopsPopupOpen(_currentEvent->AnalyticsId(), _currentEvent->Id(), popup,
                                     OpenPlacement::g_startscreen, _currentEvent->SegmentId());
}

// Reports the failure to analytics where it says something useful and answers whether a retry may
// succeed once conditions change. An `eventId` of -1 stands for the config request rather than an
// event.
bool LiveOpsController::OnFallback(const core::IFallbackData& failure, std::int32_t eventId,
                                   const std::string& analyticsId) {
  if (const auto* exception = dynamic_cast<const core::ExceptionFallbackData*>(&failure)) {
    // An exception during an event's download is not reported here, only one from the config
    // request.
    if (eventId == -1 && exception->Exception) {
      LiveOpsAnalytics::LiveopsDownloadError(analyticsId, eventId, FailReason::config_error, exception->Message(), 0);
    }
    return false;
  }
  // Retried without a report.
  if (dynamic_cast<const core::NetworkFallbackData*>(&failure)) return true;
  if (const auto* storage = dynamic_cast<const core::StorageFallbackData*>(&failure)) {
    LiveOpsAnalytics::LiveopsDownloadError(analyticsId, eventId, FailReason::disk_space,
                                           std::to_string(storage->AvailableSpace / 1048576), 0);
    return true;
  }
  if (const auto* server = dynamic_cast<const core::ServerFallbackData*>(&failure)) {
    LiveOpsAnalytics::LiveopsDownloadError(
        analyticsId, eventId, eventId == -1 ? FailReason::config_error : FailReason::server,
        base::Format("{0} {1}", server->ServerCode, server->Message), server->Time1s);
    return false;
  }
  if (const auto* package = dynamic_cast<const PackageFallbackData*>(&failure)) {
    // Reported only when the package failure carries the server's answer; the package id is put in
    // front to tell which pack failed.
    if (package->InternalFallBackData) {
      LiveOpsAnalytics::LiveopsDownloadError(
          analyticsId, eventId, FailReason::server,
          base::Format("{0} {1} {2}", package->Id, package->InternalFallBackData->ServerCode,
                       package->InternalFallBackData->Message),
          package->Time1s);
    }
    return false;
  }
  return false;
}

}  // namespace tessaly::liveops
