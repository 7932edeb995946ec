/*
 * Turns a level pack's sequence into a player's level progress and keeps that progress saved,
 * staged and rewarded. TryValidateLevelPack loads and checks a sequence; Initialize then restores,
 * updates or creates the progress from it and groups the levels into stages. After that
 * SetLevelProgress drives play: it changes one level, moves the event's stage on, asks the parent
 * event to apply rewards, tells listeners and saves. OnMerge brings in progress from another
 * collection and can run before Initialize. The stages hold pointers into the progress's level
 * list, so the two must change together. The templated subclass ties all loading and saving to one
 * concrete progress type.
 */
#include "liveops/model/stage_based_event.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "core/json/json_provider.h"
#include "core/logging/loggers.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/core/live_ops_host.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/packs/live_ops_resource_manager.h"

namespace tessaly::liveops {

// Only binds the references, so `data` must outlive this object as `parent` does. No progress is
// loaded until Initialize or OnMerge runs.
LiveOpsStageBasedEvent::LiveOpsStageBasedEvent(const LiveOpsEventInitializationData& data, LiveOpsEvent& parent)
    : _data(data), _parent(parent) {}

std::int32_t LiveOpsStageBasedEvent::CompletePercent() const {
  if (!_isInitialized || !_levelsProgress || _levelsProgress->Levels.empty()) return 0;
  const double levels = static_cast<double>(_levelsProgress->Levels.size());
  const double complete = levels - _levelsProgress->GetIncompleteCount();
  // Truncation keeps 100 for a fully completed list: 2 of 3 levels gives 66, and 199 of 200 gives
  // 99, not 100.
  return static_cast<std::int32_t>(std::trunc(complete * 100 / levels));
}

std::int32_t LiveOpsStageBasedEvent::IncompleteLevels() const {
  return _levelsProgress ? _levelsProgress->GetIncompleteCount() : -1;
}

// Both loop bounds matter: with stages of 5, 4 and 6 levels, `includeStages` 1 gives 9, 7 gives
// 15, and a negative value gives 0.
std::int32_t LiveOpsStageBasedEvent::GetLevelsSum(std::int32_t includeStages) const {
  std::int32_t sum = 0;
  for (std::int32_t stage = 0; stage <= includeStages && stage < StagesCount(); ++stage) {
    sum += _stages[static_cast<std::size_t>(stage)].LevelsCount();
  }
  return sum;
}

// The pointer leads into `_stages`, so it is good only until BuildStages next refills that list.
const LiveOpsStageBasedEvent::Stage* LiveOpsStageBasedEvent::GetStage(std::int32_t stage) const {
  return stage >= 0 && stage < StagesCount() ? &_stages[static_cast<std::size_t>(stage)] : nullptr;
}

// Loads the segment's sequence and falls back to segment 0 when the text is empty. `newSegment`
// tells the caller which one was used: if segment 3 has no text but segment 0 does, it becomes 0.
// The fallback covers missing text only; text that fails to parse ends with an error, without a
// second try.
std::optional<LiveOpsSequence> LiveOpsStageBasedEvent::GetSequenceData(std::int32_t segment, std::int32_t& newSegment,
                                                                       std::string& error) {
  newSegment = segment;
  const std::int32_t packId = _parent.Config().level_pack ? _parent.Config().level_pack->id : 0;
  // Without a resource manager the text is empty, so that case takes the same path as a missing
  // sequence.
  const auto read = [&](std::int32_t which) {
    return _data.ResourceManager ? _data.ResourceManager->LoadZvrString(SequenceResourceName(which), packId,
                                                                        LiveOpsResourceType::LevelsPack)
                                 : std::string();
  };
  std::string text = read(segment);
  if (text.empty() && segment != 0) {
    text = read(0);
    if (text.empty()) {
      error = base::Format("no_segment_{0}_and_{1}", segment, 0);
      return std::nullopt;
    }
    newSegment = 0;
  }
  // Reached with empty text only when segment 0 itself was asked for, since the branch above has
  // dealt with the other segments.
  if (text.empty()) {
    error = base::Format("no_segment_{0}_and_{1}", segment, 0);
    return std::nullopt;
  }
  try {
    return core::DotNetJsonProvider().FromJson<LiveOpsSequence>(text);
  } catch (const base::Error&) {
    error = "LiveOpsSequence_parsing";
    return std::nullopt;
  }
}

// GetSequenceData fills `segment` and `error` of the result directly, so the caller must go on
// with `check.segment`, which may differ from the one it asked for.
LevelPackCheck LiveOpsStageBasedEvent::TryValidateLevelPack(std::int32_t segment) {
  LevelPackCheck check;
  check.sequence = GetSequenceData(segment, check.segment, check.error);
  if (!check.sequence) return check;
  // Stages outside the level count would build that many stages; 2147483647 would overflow the count.
  if (!check.sequence->IsPlayable()) {
    // Dropped so that a failed check carries no sequence that a caller could go on to use.
    check.sequence.reset();
    check.error = kSequenceError;
    return check;
  }
  check.ok = true;
  return check;
}

// NewProgress supplies the concrete type, so this code serves each kind of event. Level numbers
// follow the sequence order and start at 1, because the counter is raised before it is used.
std::unique_ptr<LiveOpsStageBasedProgress> LiveOpsStageBasedEvent::CreateNewStateBasedProgress(
    const LiveOpsSequence& sequence, std::string_view version) const {
  std::unique_ptr<LiveOpsStageBasedProgress> progress = NewProgress();
  std::int32_t levelNum = 0;
  for (const LiveOpsSequenceLevel& level : sequence.Levels) {
    progress->Levels.push_back(LiveOpsLevel::FromSequence(level, ++levelNum));
  }
  progress->Rewards = sequence.Rewards;
  progress->Version = version;
  return progress;
}

// Rebuilds the levels from a new sequence and carries over the player's state by level id, not by
// position. If the old list was A, B, C and the new one is B, D, then B becomes number 1 with its
// old state and progress, D starts fresh, and A and C are gone.
void LiveOpsStageBasedEvent::UpdateProgress(LiveOpsStageBasedProgress& progress, const LiveOpsSequence& sequence,
                                            std::string_view version) {
  // Called before anything changes, so the controller still sees the old levels beside the new
  // sequence.
  if (_data.Controller) _data.Controller->OnSequenceUpdated(progress, sequence);
  // Built aside because `old` points into `progress.Levels`, which must stay whole until the last
  // lookup.
  std::vector<LiveOpsLevel> levels;
  std::int32_t levelNum = 0;
  for (const LiveOpsSequenceLevel& level : sequence.Levels) {
    LiveOpsLevel updated = LiveOpsLevel::FromSequence(level, ++levelNum);
    if (const LiveOpsLevel* old = progress.GetLevel(level.Id)) {
      updated.State = old->State;
      updated.Progress = old->Progress;
      updated.ProgressData = old->ProgressData;
    }
    levels.push_back(std::move(updated));
  }
  progress.Levels = std::move(levels);
  progress.Rewards = sequence.Rewards;
  progress.Version = version;
}

// Saved progress wins over a fresh start, and the pack version decides whether it must be fitted
// to the sequence. With equal versions the saved levels are used as they are and nothing is
// written.
void LiveOpsStageBasedEvent::Initialize(const LiveOpsSequence& sequence) {
  _levelsProgress = GetSavedProgress();
  const LiveOpsConfigResource* pack = _parent.Config().level_pack ? &*_parent.Config().level_pack : nullptr;
  const std::string version =
      pack && _data.ResourceManager
          ? _data.ResourceManager->GetResourceVersion({LiveOpsResourceType::LevelsPack, pack->id}).value_or("")
          : std::string();
  if (!_levelsProgress) {
    _levelsProgress = CreateNewStateBasedProgress(sequence, version);
    SaveEventProgress();
  } else if (_levelsProgress->Version != version) {
    UpdateProgress(*_levelsProgress, sequence, version);
    SaveEventProgress();
  }
  // Must come after the update above, which replaces the level list and would leave earlier stage
  // pointers dangling.
  BuildStages();
  _isInitialized = true;
}

// Stores pointers to the levels, not copies, so a level changed through the progress shows in its
// stage at once. Anything that replaces or resizes the level list makes these pointers invalid.
void LiveOpsStageBasedEvent::BuildStages() {
  _stages.clear();
  const std::int32_t count = _levelsProgress->GetStagesCount();
  // The clamp stops a negative count from turning into a huge unsigned size.
  _stages.resize(static_cast<std::size_t>(std::max(count, 0)));
  for (LiveOpsLevel& level : _levelsProgress->Levels) {
    // A level with a stage out of range joins no stage, yet it still counts in the total that
    // CompletePercent divides by.
    if (level.Stage >= 0 && level.Stage < count)
      _stages[static_cast<std::size_t>(level.Stage)].Levels.push_back(&level);
  }
}

void LiveOpsStageBasedEvent::SaveEventProgress() const {
  if (_levelsProgress) SaveEventProgress(*_levelsProgress);
}

// Returns true only when this call completed the level and the parent's ApplyReward returned
// false. An unknown level, an unchanged value and partial progress all give false.
bool LiveOpsStageBasedEvent::SetLevelProgress(std::string_view levelId, float progress) {
  LiveOpsLevel* level = _levelsProgress ? _levelsProgress->GetLevel(levelId) : nullptr;
  if (!level) {
    core::EngineLog().LogWarning("[liveops] No level progress for levelId: " + std::string(levelId));
    return false;
  }
  const bool wholeGiven = progress >= 1;
  progress = std::clamp(progress, 0.0f, 1.0f);
  // Sits before the change test, so on the map a repeated report of 1 still sets the mark. It also
  // asks for a full 1: a value such as 0.9999995 completes the level below, being within Epsilon,
  // but does not set the mark here.
  if (MarksDoneOnlyForWholeProgress() && wholeGiven) _parent.SetCustomValue(progress_keys::HasDoneLevels);
  // An unchanged value leaves the state alone and causes no event and no save; reporting 0 for an
  // untouched level does not turn it into a played one.
  if (std::fabs(level->Progress - progress) < Epsilon) return false;
  level->Progress = progress;
  bool result = false;
  if (std::fabs(progress - 1) < Epsilon) {
    if (!MarksDoneOnlyForWholeProgress()) _parent.SetCustomValue(progress_keys::HasDoneLevels);
    level->State = LiveOpsLevelState::Complete;
    // Counted after the level's progress and state are set, so the count already sees this level
    // as done. Finishing the last open level of stage 2 moves the event to stage 3.
    if (_levelsProgress->GetIncompleteCount(level->Stage) == 0) {
      LiveOpsAnalytics::LiveOpsStageFinish(_parent.AnalyticsId(), _parent.Id(), level->Stage, _parent.SegmentId());
      _parent.Progress().EventStage = level->Stage + 1;
    }
    // Runs before ApplyReward and the change event, so on the map both find the next level already
    // opened.
    OnLevelCompleted(*level);
    result = !_parent.ApplyReward();
  } else {
    level->State = LiveOpsLevelState::Played;
  }
  // Listeners run after the state, stage and reward steps but before the save.
  ProgressChanged.Raise(*level);
  SaveEventProgress();
  return result;
}

std::optional<std::vector<LiveOpsRewardItem_v3>> LiveOpsStageBasedEvent::GetAvailableRewards() {
  return GetAvailableRewards(_levelsProgress ? _levelsProgress->GetCompleteCount() : 0);
}

// Rewards are matched by an exact count, not by a threshold: with rewards at 5 and 10, a count of
// 7 gives nothing. No value means that nothing is due; an empty list means that something was due
// but no entry could be turned into an item.
std::optional<std::vector<LiveOpsRewardItem_v3>> LiveOpsStageBasedEvent::GetAvailableRewards(
    std::int32_t completeLevels) {
  if (!_levelsProgress || _levelsProgress->Rewards.empty()) return std::nullopt;
  std::vector<const LiveOpsSequenceReward*> due;
  for (const LiveOpsSequenceReward& reward : _levelsProgress->Rewards) {
    if (reward.level == completeLevels) due.push_back(&reward);
  }
  if (due.empty()) return std::nullopt;
  std::vector<LiveOpsRewardItem_v3> items;
  for (const LiveOpsSequenceReward* reward : due) {
    if (reward->type == kAwardRewardType) {
      if (auto item = GetAwardItem(*reward)) items.push_back(*item);
    } else if (const auto type = base::ParseEnum<LiveOpsRewardType>(reward->type, true)) {
      // Only awards have an external id from the config, so other reward types carry 0 in that
      // place.
      items.push_back({0, *type, reward->value});
    } else {
      core::EngineLog().LogWarning(
          base::Format("{0} Wrong reward type. Event: {1} reward: {2} ", "[liveops]", _parent.Id(), reward->type));
    }
  }
  return items;
}

// The sequence names an award by its value, and the event config maps that value to an external
// id; the first match wins. A missing entry is reported to analytics and the caller leaves that
// reward out.
std::optional<LiveOpsRewardItem_v3> LiveOpsStageBasedEvent::GetAwardItem(const LiveOpsSequenceReward& reward) const {
  const auto& awards = _parent.Config().custom_awards;
  if (awards) {
    for (const LiveOpsCustomAwardItemMeta& item : awards->awards) {
      if (item.value == reward.value)
        return LiveOpsRewardItem_v3{item.external_id, LiveOpsRewardType::Medal, item.value};
    }
  }
  LiveOpsAnalytics::LiveOpsHandledException(
      base::Format("reward is missing in the config. event id: {0}, award value: {1}", _parent.Id(), reward.value));
  return std::nullopt;
}

bool LiveOpsStageBasedEvent::IsLastChance() const {
  return !_parent.IsCustomValue(progress_keys::LastLevel);
}

// The check for an empty list is needed because zero levels also have zero incomplete ones and
// would count as a win.
bool LiveOpsStageBasedEvent::CheckWinCondition() const {
  return _levelsProgress && !_levelsProgress->Levels.empty() && _levelsProgress->GetIncompleteCount() == 0;
}

// Returns true only when Merge changed existing progress and the result was saved.
bool LiveOpsStageBasedEvent::OnMerge(ILiveOpsProgressCollection& syncCollection, bool syncLevelsInProgress) {
  std::unique_ptr<LiveOpsStageBasedProgress> sync = GetSyncProgress(syncCollection);
  // Done before the merge, so that unfinished progress from the other side cannot enter the
  // player's own levels.
  if (sync && !syncLevelsInProgress) sync->ResetProgressForIncompleteLevels();
  if (!_levelsProgress) _levelsProgress = GetSavedProgress();
  if (!_levelsProgress) {
    // With no progress of its own, the event stores the incoming copy and leaves the member null;
    // Initialize later reads it back through GetSavedProgress and checks its version.
    if (sync) SaveEventProgress(*sync);
    return false;
  }
  if (!_levelsProgress->Merge(sync.get())) return false;
  // The merge may have finished levels past the current stage: if the event is at stage 0 and the
  // first open level is now in stage 2, it jumps to 2 and rewards are applied. With no open level
  // left, the stage stays as it is.
  if (const LiveOpsLevel* open = _levelsProgress->GetFirstIncompleteLevel();
      open && open->Stage != _parent.Progress().EventStage) {
    _parent.Progress().EventStage = open->Stage;
    _parent.ApplyReward();
  }
  SaveEventProgress();
  return true;
}

// Moves the result into an object of its own, so later changes reach the collection only through
// SaveEventProgress.
template <class TProgress>
std::unique_ptr<LiveOpsStageBasedProgress> LiveOpsStageBasedEventOf<TProgress>::GetSavedProgress() const {
  if (!this->_data.ProgressCollection) return nullptr;
  auto saved = this->_data.ProgressCollection->template GetProgress<TProgress>(this->_parent.Id());
  return saved ? std::make_unique<TProgress>(std::move(*saved)) : nullptr;
}

// The cast relies on the progress being a `TProgress`, which holds because NewProgress,
// GetSavedProgress and GetSyncProgress all create that type. Without a collection, nothing is
// stored.
template <class TProgress>
void LiveOpsStageBasedEventOf<TProgress>::SaveEventProgress(const LiveOpsStageBasedProgress& progress) const {
  if (!this->_data.ProgressCollection) return;
  this->_data.ProgressCollection->template SetProgress<TProgress>(this->_parent.Id(),
                                                                  static_cast<const TProgress&>(progress));
}

template <class TProgress>
std::unique_ptr<LiveOpsStageBasedProgress> LiveOpsStageBasedEventOf<TProgress>::GetSyncProgress(
    ILiveOpsProgressCollection& sync) const {
  auto stored = sync.template GetProgress<TProgress>(this->_parent.Id());
  return stored ? std::make_unique<TProgress>(std::move(*stored)) : nullptr;
}

// The template's members are defined in this source file, so a new progress type needs its own
// line here or it will not link.
template class LiveOpsStageBasedEventOf<MapProgress>;
template class LiveOpsStageBasedEventOf<LiveOpsPostcardLevelsProgress>;

std::optional<LiveOpsResourceManager::PlayedLevels> PlayedLevels(ILiveOpsProgressCollection& progress,
                                                                 const LiveOpsEventConfig& config) {
  const std::optional<LiveOpsEventProgress> event = progress.GetProgress<LiveOpsEventProgress>(config.id);
  // Without saved event progress the first segment is assumed. For segment 0 the two sequence
  // names below are the same.
  const std::int32_t segment = event ? event->Segment : 0;
  const auto played = [&](const auto& saved) -> std::optional<LiveOpsResourceManager::PlayedLevels> {
    if (!saved) return std::nullopt;
    LiveOpsResourceManager::PlayedLevels levels{.Version = saved->Version};
    for (const LiveOpsLevel& level : saved->Levels) levels.LevelIds.push_back(level.LevelId);
    // As the levels check reads them: the segment's sequence, or else the first segment's.
    levels.Sequences = {SequenceResourceName(segment), SequenceResourceName(0)};
    return levels;
  };
  switch (config.EventType()) {
    case LiveOpsEventType::map:
      return played(progress.GetProgress<MapProgress>(config.id));
    case LiveOpsEventType::postcard:
      return played(progress.GetProgress<LiveOpsPostcardLevelsProgress>(config.id));
  }
  return std::nullopt;
}

// The base builds the whole list first; the states are then overwritten so that play starts at the
// first level alone.
std::unique_ptr<LiveOpsStageBasedProgress> MapGameEvent::CreateNewStateBasedProgress(const LiveOpsSequence& sequence,
                                                                                     std::string_view version) const {
  std::unique_ptr<LiveOpsStageBasedProgress> progress =
      LiveOpsStageBasedEvent::CreateNewStateBasedProgress(sequence, version);
  for (LiveOpsLevel& level : progress->Levels) level.State = LiveOpsLevelState::Locked;
  if (!progress->Levels.empty()) progress->Levels.front().State = LiveOpsLevelState::Unlocked;
  return progress;
}

void MapGameEvent::OnLevelCompleted(LiveOpsLevel& level) {
  auto& levels = LevelsProgress()->Levels;
  // Derives the index from the address, so `level` must be an element of this very list and not a
  // copy. For the third level `next` is 3; for the last it equals the size and nothing opens.
  const auto next = static_cast<std::size_t>(&level - levels.data()) + 1;
  // Only a locked level opens: after a sequence update the next one may already be played or complete.
  if (next < levels.size() && levels[next].State == LiveOpsLevelState::Locked) {
    levels[next].State = LiveOpsLevelState::Unlocked;
  }
}

}  // namespace tessaly::liveops
