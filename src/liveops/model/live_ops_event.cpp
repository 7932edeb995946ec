/*
 * Carries one event from waiting for its conditions to its end. Reached conditions, checked packs
 * and `InitializeEvent` may come in any order: each path leads to `TryStartAndShowEvent`, which
 * tests all the gates again, so none has to know whether it is the last. `UpdateState` later moves
 * a Started event to Won, Lost or Missed, and `SetState` is where the dates, the analytics and the
 * save of a new state happen. The controller, the callbacks and the collections in `_data` may be
 * absent, so they are tested before they are called.
 */
#include "liveops/model/live_ops_event.h"

#include "awards/core/awards_manager.h"
#include "base/errors.h"
#include "base/guard.h"
#include "engine/scene/template.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/core/live_ops_host.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/model/packages_validation.h"
#include "liveops/model/stage_based_event.h"
#include "liveops/packs/live_ops_pack_assets.h"
#include "presentation/localization/files/authored_files.h"

namespace tessaly::liveops {
namespace {

/// The analytics states of the "liveops_state" log.

}  // namespace

// Takes the raw number of `seasonal_type`, so an unknown one, say 2, ends in the throw and not in
// an enum value that no branch handles.
std::unique_ptr<ILiveOpsImplementation> MakeLiveOpsImplementation(std::int32_t type,
                                                                  const LiveOpsEventInitializationData& data,
                                                                  LiveOpsEvent& event) {
  switch (type) {
    case static_cast<std::int32_t>(LiveOpsEventType::map):
      return std::make_unique<MapGameEvent>(data, event);
    case static_cast<std::int32_t>(LiveOpsEventType::postcard):
      return std::make_unique<PostcardsGameEvent>(data, event);
    default:
      throw base::ArgumentOutOfRangeError("type");
  }
}

LiveOpsEvent::LiveOpsEvent(LiveOpsEventConfig config, LiveOpsEventProgress progress, LiveOpsConditionCheckers checkers,
                           const LiveOpsEventInitializationData& data)
    : _config(std::move(config)), _data(data), _progress(std::move(progress)) {
  // `_config`, `_data` and `_progress` are ready here, but both managers are still null. The
  // constructor of an implementation may read the config and the progress through the event, but
  // must not touch `StartConditions()` or `PackagesValidation()`.
  _implementation = MakeLiveOpsImplementation(_config.seasonal_type, data, *this);
  // Without a banner pack the banner comes out of the resource pack and its texts out of the
  // localization, which is how `OnValidatedResources` and `OnValidatedLocalization` use this flag.
  _isInternalBanner = !_config.banner_pack;
  _startConditions = std::make_unique<LiveOpsEventStartConditionsManager>(
      std::move(checkers), base::Guard(this, &LiveOpsEvent::OnStartConditionsReached));
  _packagesValidation = std::make_unique<LiveOpsEventPackagesValidationManager>(
      _config, data.ResourceManager, data.Controller ? data.Controller->GetBannerType() : std::nullopt,
      // The manager is this event's own, so it never calls a dead event.
      [this] { return ValidateSequence(); },
      [this](auto data, auto view, auto texts) { OnValidatedBanner(data, view, texts); },
      [this](auto bundle, auto banner, auto view) { OnValidatedResources(bundle, banner, view); },
      [this](auto texts) { OnValidatedLocalization(texts); },
      [this](const LiveOpsSequence& sequence) { OnValidatedLevels(sequence); });
  // The award pictures are wanted as soon as the event is known.
  if (const base::Ref<awards::AwardsManager>& awardsManager = data.Awards) {
    for (const std::uint32_t award : GetAwards())
      awardsManager->CacheSprite(award, awards::AwardResourceType::Thumbnail);
  }
}

LiveOpsEvent::~LiveOpsEvent() {
  if (_startConditions) _startConditions->StopChecking();
}

LiveOpsStageBasedEvent* LiveOpsEvent::StageBased() const {
  return dynamic_cast<LiveOpsStageBasedEvent*>(_implementation.get());
}

void LiveOpsEvent::InitializeEvent() {
  if (_isEventInitialized) return;
  // Set before the checks are allowed: a pack callback that arrives during `AllowValidation` goes
  // to `TryStartAndShowEvent`, which does nothing but report waiting while the flag is false.
  _isEventInitialized = true;
  _packagesValidation->AllowValidation();
  TryStartAndShowEvent();
}

void LiveOpsEvent::StartChecking() {
  // An event stored past Idle has already started once, so its conditions count as reached and the
  // checkers are not asked again.
  if (_progress.State != LiveOpsEventState::Idle) return _startConditions->ManualSetReached();
  if (_startConditions->IsStarted()) return;
  _conditionsTarget = _config.GetConditionsMeta();
  _startConditions->StartChecking(_conditionsTarget, _progress.Current);
}

void LiveOpsEvent::StopChecking() {
  if (_startConditions->IsStarted()) _startConditions->StopChecking();
}

// Before `InitializeEvent` only the controller hears that the conditions are met.
// `InitializeEvent` makes its own attempt to start, so nothing is lost by not trying here.
void LiveOpsEvent::OnStartConditionsReached() {
  if (_data.Controller) _data.Controller->OnConditionsReached(*this);
  if (_isEventInitialized) TryStartAndShowEvent();
}

bool LiveOpsEvent::CanShowBannerByPacks() const {
  return _packagesValidation->CanShowBanner();
}

// Runs again after each pack callback, so each step must bear repetition: `SetState` ignores a
// state already set, and the two flags let the banner and the full UI be announced once per
// object.
void LiveOpsEvent::TryStartAndShowEvent() {
  if (!_isEventInitialized || !_startConditions->IsReached() || !CanShowBannerByPacks()) return ReportWaiting();
  // Compares the number behind the state, so renumbering `LiveOpsEventState` or adding to it can
  // change which events are started here.
  if (static_cast<int>(_progress.State) <= 19) {
    // The segment comes first so that the progress `SetState` saves already carries it.
    ChooseSegment();
    SetState(LiveOpsEventState::Started);
  }
  // The banner does not wait for the other packs; the full UI below does. The flag is set before
  // the callback, so a nested call from the handler does not announce the banner twice.
  if (!_canShowBanner) {
    _canShowBanner = true;
    if (_data.CanShowBanner) _data.CanShowBanner(*this);
  }
  if (_packagesValidation->IsPackagesValidAll() && !_canShowFullUi) {
    SetCustomValue(progress_keys::WasInitialized);
    LiveOpsAnalytics::LiveOpsState(*this, AnalyticsEventState::state_active, "");
    _canShowFullUi = true;
    if (_data.CanShowFullUi) _data.CanShowFullUi(*this);
    return;
  }
  ReportWaiting();
}

void LiveOpsEvent::ReportWaiting() {
  LiveOpsAnalytics::LiveOpsState(*this, AnalyticsEventState::state_wait,
                                 LiveOpsAnalytics::EventToToAnalyticsStates(*this));
}

// Decides the segment once per progress record. The controller is asked only while the segment is
// 0 and neither of the two other marks is there; otherwise the present segment stays. The mark is
// set in both cases, so a segment left at 0 is not asked for again.
void LiveOpsEvent::ChooseSegment() {
  if (IsCustomValue(progress_keys::SegmentChosen)) return;
  if (_progress.Segment == 0 && !IsCustomValue(progress_keys::HasDoneLevels) &&
      !IsCustomValue(progress_keys::GeScreen)) {
    // A negative answer becomes 0, since `LiveOpsEventProgress::Check` requires a segment that is
    // not negative.
    _progress.Segment = std::max(0, _data.Controller ? _data.Controller->GetContentSegment() : 0);
  }
  _progress.SetCustomValue(progress_keys::SegmentChosen);
  if (_data.ProgressCollection) _data.ProgressCollection->SetProgress(Id(), _progress);
}

LevelsCheck LiveOpsEvent::ValidateSequence() {
  // The level pack is checked for a given segment, so the segment has to be settled before the
  // check.
  ChooseSegment();
  LevelPackCheck check = _implementation->TryValidateLevelPack(_progress.Segment);
  if (!check.ok) return {false, std::nullopt, check.error};
  // The implementation may settle on another segment than the one asked for; the progress follows
  // it.
  if (check.segment != _progress.Segment) SetSegment(check.segment);
  if (!_config.level_pack) return {false, std::nullopt, std::string(kSequenceError)};
  const LiveOpsConfigResource& pack = *_config.level_pack;
  // The stamp is part of the key, so an updated pack gets a new key and is checked afresh, while
  // an unchanged one reuses the stored verdict.
  const std::string key = std::to_string(pack.id) + pack.updated_at;
  std::optional<std::string> stored;
  std::string error;
  bool accepted;
  if (_progress.GetNonSyncableCustomValue(key, stored)) {
    accepted = !stored || stored->empty();
    error = stored.value_or("");
  } else {
    accepted = _data.Controller && _data.Controller->ValidateLevelPack(error);
    // An accepted pack is stored without a value, a refused one with its error.
    // `LiveOpsEventProgress::Merge` leaves this list alone, so a verdict does not spread to other
    // copies of the progress.
    _progress.SetNonSyncableCustomValue(key, accepted ? std::nullopt : std::optional(error));
    if (_data.ProgressCollection) _data.ProgressCollection->SetProgress(Id(), _progress);
  }
  return {accepted, std::move(check.sequence), error};
}

// As in the two callbacks below, the members are filled before the controller is called, because
// it receives the event itself and has no other argument to find the data in.
void LiveOpsEvent::OnValidatedBanner(base::Ref<LiveOpsBannerData> data, base::Ref<engine::Template> view,
                                     base::Ref<presentation::LocalizationTextFiles> texts) {
  BannerData = data;
  BannerVc = view;
  LocalizationFilesBanner = texts;
  if (_data.Controller) _data.Controller->InitializeEventBannerData(*this);
  TryStartAndShowEvent();
}

void LiveOpsEvent::OnValidatedResources(base::Ref<LiveOpsBundleData> bundle, base::Ref<LiveOpsBannerData> banner,
                                        base::Ref<engine::Template> view) {
  BundleData = bundle;
  // With a banner pack of its own, the event keeps what `OnValidatedBanner` gave and ignores these
  // two arguments.
  if (_isInternalBanner) {
    BannerData = banner;
    BannerVc = view;
  }
  if (_data.Controller) _data.Controller->InitializeEventResourcesData(*this);
  TryStartAndShowEvent();
}

void LiveOpsEvent::OnValidatedLocalization(base::Ref<presentation::LocalizationTextFiles> texts) {
  LocalizationFiles = texts;
  if (_isInternalBanner) LocalizationFilesBanner = texts;
  if (_data.Controller) _data.Controller->InitializeEventLocalizationData(*this);
  TryStartAndShowEvent();
}

void LiveOpsEvent::OnValidatedLevels(const LiveOpsSequence& sequence) {
  // Comes before the attempt to start: until the implementation reports itself initialized,
  // `UpdateState` does not ask it for a win.
  _implementation->Initialize(sequence);
  TryStartAndShowEvent();
}

base::DateTime LiveOpsEvent::StartDate() const {
  return LiveOpsTimeManager::FromLiveopsLong(_progress.StartTimeLong);
}

base::DateTime LiveOpsEvent::FinishDate() const {
  return LiveOpsTimeManager::FromLiveopsLong(_progress.FinishTimeLong);
}

// The window is 172800 seconds, 48 hours, and includes its last moment: a finish at noon on Monday
// leaves the chance open through noon on Wednesday. There is no lower bound, so this can be true
// before the finish too; `UpdateState` asks only once the finish has passed.
bool LiveOpsEvent::IsLastChance() const {
  if (!_implementation->IsLastChance()) return false;
  return LiveOpsTimeManager::Now() <= FinishDate().AddSaturating(base::TimeSpan::FromSeconds(ShowFinishUiTime));
}

bool LiveOpsEvent::UpdateState(bool allowFinish) {
  if (_progress.State != LiveOpsEventState::Started) return false;
  const base::DateTime now = LiveOpsTimeManager::Now();
  // The win is tested before the clock, so an event whose goal is met counts as Won even when this
  // runs after the finish.
  if (_isEventInitialized && _implementation->IsInitialized() && _implementation->CheckWinCondition()) {
    // Written before `SetState`, which saves the record.
    _progress.ActualFinishTimeLong = LiveOpsTimeManager::ToLiveOpsLong(now);
    SetState(LiveOpsEventState::Won);
    return true;
  }
  if (now < FinishDate()) return false;
  // While a last chance is open, an initialized event stays Started past its finish unless the
  // caller allows the end.
  if (_isEventInitialized && IsLastChance() && !allowFinish) return false;
  // A timeout is dated at the planned finish, however late it is noticed; a win is dated at the
  // moment it is found.
  _progress.ActualFinishTimeLong = _progress.FinishTimeLong;
  // Any trace of play makes it Lost: stage 0 with 3 percent is Lost, stage 0 with 0 percent is
  // Missed.
  SetState(_progress.EventStage != 0 || CompletePercent() != 0 ? LiveOpsEventState::Lost : LiveOpsEventState::Missed);
  return true;
}

// Unlike `TryStartAndShowEvent`, this asks neither the conditions nor the packs.
void LiveOpsEvent::StartEvent() {
  ChooseSegment();
  SetState(LiveOpsEventState::Started);
}

void LiveOpsEvent::SetState(LiveOpsEventState state) {
  // The state handler may make another event the current one, and free this one before its progress is saved.
  const auto pinned = base::Pin(this);
  // Throws on an unknown state before anything has changed.
  CheckEventState(state);
  if (_progress.State == state) return;
  _progress.State = state;
  switch (state) {
    case LiveOpsEventState::Idle:
      break;
    case LiveOpsEventState::Started: {
      base::DateTime start;
      // With a start date the time runs from that date, not from the player's arrival. For a start
      // at 10:00 and a duration of 7200, a player who comes at 11:30 still finishes at 12:00;
      // without a start date it would be 13:30.
      if (!_config.GetStartDate(start)) start = LiveOpsTimeManager::Now();
      // In 64 bits: a duration near the int32 limit still gives a finish time.
      const base::DateTime finish =
          start.AddSaturating(base::TimeSpan::FromSeconds(static_cast<double>(std::int64_t{_config.duration})));
      _progress.StartTimeLong = LiveOpsTimeManager::ToLiveOpsLong(start);
      _progress.FinishTimeLong = LiveOpsTimeManager::ToLiveOpsLong(finish);
      LiveOpsAnalytics::LiveOpsStarted(*this);
      break;
    }
    case LiveOpsEventState::Lost:
    case LiveOpsEventState::Missed:
      LiveOpsAnalytics::LiveopsFinish(AnalyticsId(), Id(), EventType(), FinishReason::timeout, _progress.EventStage,
                                      SegmentId());
      break;
    case LiveOpsEventState::Won:
      LiveOpsAnalytics::LiveopsFinish(AnalyticsId(), Id(), EventType(), FinishReason::win, _progress.EventStage,
                                      SegmentId());
      break;
  }
  // The handler runs before the save, so what it changes in the progress is saved as well.
  if (_data.StateChanged) _data.StateChanged(*this, state);
  SaveProgress();
}

void LiveOpsEvent::SetLevelProgress(std::string_view levelId, float progress) {
  if (_implementation->SetLevelProgress(levelId, progress)) SaveProgress();
}

void LiveOpsEvent::SetLevelComplete(std::string_view levelId) {
  const bool levelSaved = _implementation->SetLevelProgress(levelId, 1);
  const bool stateChanged = UpdateState(false);
  // A changed state was already saved by `SetState`, so this avoids a second save. The event may
  // also be gone by then, and on that path only the two locals are read.
  if (levelSaved && !stateChanged) SaveProgress();
}

bool LiveOpsEvent::ApplyReward() {
  // Null means there is nothing to give. An empty list is not null and goes through all the steps
  // below.
  std::optional<std::vector<LiveOpsRewardItem_v3>> rewards = _implementation->GetAvailableRewards();
  if (!rewards) return false;
  LiveOpsAnalytics::LiveOpsApplyRewards(AnalyticsId(), Id(), *rewards);
  const base::Ref<awards::AwardsManager>& awardsManager = _data.Awards;
  for (const LiveOpsRewardItem_v3& reward : *rewards) {
    if (reward.Type == LiveOpsRewardType::Medal && awardsManager) {
      awardsManager->ClaimAward(awards::ClaimAwardModel(reward.Id, awards::AwardType::Event, true));
    }
  }
  if (_data.ApplyReward) _data.ApplyReward(Id(), *rewards);
  // The move empties the local list, so it must stay after the last use. The rewards wait here
  // until `VisitReward` clears them.
  _progress.NotVisitedRewards = std::move(rewards);
  SaveProgress();
  return true;
}

bool LiveOpsEvent::VisitReward() {
  if (!_progress.NotVisitedRewards || _progress.NotVisitedRewards->empty()) return false;
  _progress.NotVisitedRewards.reset();
  SaveProgress();
  return true;
}

void LiveOpsEvent::SetSegment(std::int32_t segment) {
  // Logged before the assignment, because the call is given the segment being left.
  LiveOpsAnalytics::LiveopsSegmentChanged(_config, _progress.Segment);
  _progress.Segment = segment;
  SaveProgress();
}

// A started event accepts only progress of its own segment: with segment 2 here and 3 there the
// answer is false. An Idle one accepts any. `Merge` does not ask this itself.
bool LiveOpsEvent::IsNeedToMerge(const LiveOpsEventProgress* syncProgress) const {
  return syncProgress && (_progress.State == LiveOpsEventState::Idle || _progress.Segment == syncProgress->Segment);
}

bool LiveOpsEvent::Merge(ILiveOpsProgressCollection& syncCollection, const LiveOpsEventProgress* syncProgress,
                         bool syncLevelsInProgress) {
  const bool recordChanged = _progress.Merge(syncProgress);
  // The merge may have lifted an Idle event to a later state, whose conditions then count as
  // reached.
  if (_progress.State != LiveOpsEventState::Idle) _startConditions->ManualSetReached();
  // Kept apart from the record's merge on purpose of effect: joined by `||`, a changed record
  // would leave the levels unmerged.
  const bool levelsChanged = _implementation->OnMerge(syncCollection, syncLevelsInProgress);
  if (!recordChanged && !levelsChanged) return false;
  // Saved before `UpdateState`, since a change of state may free the event.
  SaveProgress();
  UpdateState(false);
  return true;
}

bool LiveOpsEvent::SetCustomValue(std::string_view key, std::optional<std::string> value) {
  if (!_progress.SetCustomValue(key, std::move(value))) return false;
  SaveProgress();
  return true;
}

bool LiveOpsEvent::GetCustomValue(std::string_view key, std::optional<std::string>& value) const {
  return _progress.GetCustomValue(key, value);
}

bool LiveOpsEvent::IsCustomValue(std::string_view key) const {
  return _progress.IsCustomValue(key);
}

// The collection is written first, so whoever hears `ProgressChanged` finds the new record stored.
// `ChooseSegment` and `ValidateSequence` write to the collection directly and do not raise it.
void LiveOpsEvent::SaveProgress() {
  if (_data.ProgressCollection) _data.ProgressCollection->SetProgress(Id(), _progress);
  if (_data.ProgressChanged) _data.ProgressChanged(*this, _progress);
}

const std::vector<LiveOpsLevel>* LiveOpsEvent::GetAllLevels() const {
  const LiveOpsStageBasedEvent* stages = StageBased();
  return stages && stages->LevelsProgress() ? &stages->LevelsProgress()->Levels : nullptr;
}

LiveOpsLevel* LiveOpsEvent::GetLevel(std::string_view levelId) const {
  const LiveOpsStageBasedEvent* stages = _isEventInitialized ? StageBased() : nullptr;
  return stages && stages->LevelsProgress() ? stages->LevelsProgress()->GetLevel(levelId) : nullptr;
}

std::optional<std::vector<LiveOpsLevel*>> LiveOpsEvent::GetStageLevels(std::string_view levelId) const {
  const LiveOpsLevel* level = GetLevel(levelId);
  if (!level) return std::nullopt;
  // A level was found, so `StageBased()` cannot be null here.
  const LiveOpsStageBasedEvent::Stage* stage = StageBased()->GetStage(level->Stage);
  if (!stage) return std::nullopt;
  return stage->Levels;
}

std::vector<std::uint32_t> LiveOpsEvent::GetAwards() const {
  std::vector<std::uint32_t> ids;
  if (_config.custom_awards) {
    for (const auto& item : _config.custom_awards->awards) ids.push_back(item.external_id);
  }
  return ids;
}

}  // namespace tessaly::liveops
