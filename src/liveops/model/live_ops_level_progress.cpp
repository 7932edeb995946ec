/*
 * Builds levels from sequence entries, answers questions about the stored list and merges in
 * another copy of it. The list order is the playing order: the searches for the first open and
 * last complete level, and the unlocking after a merge, depend on it. Completion is read from the
 * state, not from the progress number, so code that completes a level must set both. Lookups hand
 * out pointers into `Levels`, which are valid only until that vector is resized or replaced.
 */
#include "liveops/model/live_ops_level_progress.h"

#include <algorithm>

namespace tessaly::liveops {

void LiveOpsLevel::Describe(base::Fields& fields) {
  fields.Written("Stage", Stage);
  fields.Written("Difficulty", Difficulty);
  fields.Written("LevelNum", LevelNum);
  fields.Written("State", State);
  fields.Written("Progress", Progress);
  fields.Written("LevelId", LevelId);
  fields.Written("ProgressData", ProgressData);
}

void LiveOpsLevel::Check(const base::RecordCheck& check) const {
  check.NotNegative(Stage, "Stage");
  check.NotNegative(LevelNum, "LevelNum");
  check.Known(State, "State");
  check.Within(Progress, 0.0f, 1.0f, "Progress");
}

// The sequence entry does not hold its position, so the caller passes it. State and progress keep
// their defaults, so a new level is Unlocked at 0 until the caller locks it.
LiveOpsLevel LiveOpsLevel::FromSequence(const LiveOpsSequenceLevel& level, std::int32_t levelNum) {
  return {.Stage = level.S, .Difficulty = level.D, .LevelNum = levelNum, .LevelId = level.Id};
}

void LiveOpsStageBasedProgress::Describe(base::Fields& fields) {
  fields.Written("Version", Version);
  fields.Written("Levels", Levels);
  fields.Written("Rewards", Rewards);
}

bool LiveOpsStageBasedProgress::Merge(const LiveOpsStageBasedProgress* other) {
  if (!other) return false;
  bool taken = false;
  // Only levels held here are visited, so one known only to `other` is not added.
  for (LiveOpsLevel& level : Levels) {
    const LiveOpsLevel* theirs = other->GetLevel(level.LevelId);
    if (!theirs) continue;
    // State and progress are raised separately. Ours Unlocked at 0.5 against theirs Played at 0.2
    // gives Played at 0.5.
    if (theirs->State > level.State) {
      level.State = theirs->State;
      if (level.IsComplete()) level.Progress = 1;
      taken = true;
    }
    if (theirs->Progress > level.Progress) {
      level.Progress = theirs->Progress;
      taken = true;
    }
  }
  if (!taken) return false;
  // Completions taken over can leave the next level Locked, with nothing open to play. With states
  // Complete, Unlocked, Locked here and the second Complete in `other`, the third becomes
  // Unlocked.
  const auto firstOpen = std::ranges::find_if(Levels, [](const LiveOpsLevel& level) { return !level.IsComplete(); });
  if (firstOpen != Levels.end() && firstOpen->State == LiveOpsLevelState::Locked) {
    firstOpen->State = LiveOpsLevelState::Unlocked;
  }
  return true;
}

std::int32_t LiveOpsStageBasedProgress::GetStagesCount() const {
  // Stages count from 0 and gaps are included: levels in stages 0 and 2 give 3.
  std::int32_t highest = 0;
  for (const LiveOpsLevel& level : Levels) highest = std::max(highest, level.Stage);
  return highest + 1;
}

std::int32_t LiveOpsStageBasedProgress::GetIncompleteCount() const {
  return static_cast<std::int32_t>(
      std::ranges::count_if(Levels, [](const auto& level) { return !level.IsComplete(); }));
}

std::int32_t LiveOpsStageBasedProgress::GetIncompleteCount(std::int32_t stage) const {
  return static_cast<std::int32_t>(std::ranges::count_if(
      Levels, [stage](const auto& level) { return level.Stage == stage && !level.IsComplete(); }));
}

std::int32_t LiveOpsStageBasedProgress::GetCompleteCount() const {
  return static_cast<std::int32_t>(Levels.size()) - GetIncompleteCount();
}

LiveOpsLevel* LiveOpsStageBasedProgress::GetLevel(std::string_view levelId) {
  const auto found = std::ranges::find(Levels, levelId, &LiveOpsLevel::LevelId);
  return found == Levels.end() ? nullptr : &*found;
}

const LiveOpsLevel* LiveOpsStageBasedProgress::GetLevel(std::string_view levelId) const {
  // The non-const overload only searches, so nothing is changed through the cast.
  return const_cast<LiveOpsStageBasedProgress*>(this)->GetLevel(levelId);
}

std::vector<LiveOpsLevel*> LiveOpsStageBasedProgress::GetLevels(std::int32_t stage) {
  std::vector<LiveOpsLevel*> levels;
  for (LiveOpsLevel& level : Levels) {
    if (level.Stage == stage) levels.push_back(&level);
  }
  return levels;
}

const LiveOpsLevel* LiveOpsStageBasedProgress::GetFirstIncompleteLevel() const {
  const auto found = std::ranges::find_if(Levels, [](const LiveOpsLevel& level) { return !level.IsComplete(); });
  return found == Levels.end() ? nullptr : &*found;
}

const LiveOpsLevel* LiveOpsStageBasedProgress::GetLastCompleteLevel() const {
  // Searches from the back, so the level found may come after one that is still incomplete.
  const auto found = std::ranges::find_if(Levels.rbegin(), Levels.rend(), &LiveOpsLevel::IsComplete);
  return found == Levels.rend() ? nullptr : &*found;
}

std::vector<std::int32_t> LiveOpsStageBasedProgress::GetLevelsWithAward() const {
  std::vector<std::int32_t> levels;
  for (const LiveOpsSequenceReward& reward : Rewards) {
    if (reward.type == kAwardRewardType) levels.push_back(reward.level);
  }
  return levels;
}

void LiveOpsStageBasedProgress::ResetProgressForIncompleteLevels() {
  // The state stays, so a Played level remains Played with progress 0.
  for (LiveOpsLevel& level : Levels) level.Progress = level.IsComplete() ? 1.0f : 0.0f;
}

}  // namespace tessaly::liveops
