/*
 * Turns the saved level list into plans for the map, without keeping any state or touching the
 * scene. The `withLast` flag picks between two moments: the progress as saved, or the view just
 * before the latest win is replayed, one level back. PlanMapProgress and PlanMapFirstScroll set up
 * the opening view, and PlanMapRewardClosed gives the steps that carry it forward. Stages count
 * from 0, and level numbers from 1, so a number minus one is used as a list position.
 */
#include "liveops/map/map_progress_rules.h"

namespace tessaly::liveops {
namespace {

/// The first level that is not complete; the count when all are.
std::int32_t FirstIncomplete(const std::vector<LiveOpsLevel>& levels) {
  // A completed level behind a gap does not move this result.
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (!levels[i].IsComplete()) return std::int32_t(i);
  }
  return std::int32_t(levels.size());
}

/// The position of the completed level with the highest number, or none.
std::optional<std::int32_t> LastCompletePosition(const std::vector<LiveOpsLevel>& levels) {
  std::optional<std::int32_t> last;
  for (const LiveOpsLevel& level : levels) {
    if (level.IsComplete() && (!last || level.LevelNum - 1 > *last)) last = level.LevelNum - 1;
  }
  return last;
}

// The index is 64 bits wide so that a caller can add one to the largest 32-bit position without
// overflow.
bool InList(std::int64_t index, const std::vector<LiveOpsLevel>& levels) {
  return index >= 0 && index < std::int64_t(levels.size());
}

std::int32_t StagesCount(const std::vector<LiveOpsLevel>& levels) {
  // Starting at 1 makes an empty list count as one stage, so the last stage is 0 and not -1.
  std::int32_t stages = 1;
  for (const LiveOpsLevel& level : levels) stages = std::max(stages, level.Stage + 1);
  return stages;
}

}  // namespace

MapLevelStateType MapExtensions::ToMapType(LiveOpsLevelState state) {
  switch (state) {
    case LiveOpsLevelState::Unlocked:
    case LiveOpsLevelState::Played:
      return MapLevelStateType::Current;
    case LiveOpsLevelState::Complete:
      return MapLevelStateType::Done;
    default:
      return MapLevelStateType::Locked;
  }
}

MapProgressPlan PlanMapProgress(const std::vector<LiveOpsLevel>& levels, bool withLast) {
  MapProgressPlan plan;
  for (const LiveOpsLevel& level : levels) plan.States.push_back(MapExtensions::ToMapType(level.State));
  // The focus level is used to index the list below, which needs at least one level.
  if (levels.empty()) return plan;
  if (withLast) {
    plan.FocusLevel = std::int32_t(levels.size()) - 1;
    for (std::size_t i = levels.size(); i-- > 0;) {
      if (plan.States[i] == MapLevelStateType::Current) {
        plan.FocusLevel = std::int32_t(i);
        break;
      }
    }
  } else {
    // With levels 1 to 3 complete and level 4 unlocked, k is 2: the states become Done, Done,
    // Current, Locked and the focus is position 2.
    const std::optional<std::int32_t> k = LastCompletePosition(levels);
    if (k) {
      // The last level has no level after it, and a stored number may lie outside the list: both are skipped.
      if (InList(*k, levels)) plan.States[*k] = MapLevelStateType::Current;
      if (InList(std::int64_t(*k) + 1, levels)) plan.States[*k + 1] = MapLevelStateType::Locked;
    }
    plan.FocusLevel = k && InList(*k, levels) ? *k : 0;
  }
  // A focus in stage 2 opens bridges 0 and 1. Before a replay the focus is the won level, so
  // finishing a stage does not yet open the way to the next.
  plan.UnlockedBridges = levels[plan.FocusLevel].Stage;
  return plan;
}

std::int32_t MapCurrentStage(const std::vector<LiveOpsLevel>& levels, bool withLast) {
  const std::int32_t current = FirstIncomplete(levels);
  if (current >= std::int32_t(levels.size())) return StagesCount(levels) - 1;
  if (withLast || current == 0) return levels[current].Stage;
  return levels[current - 1].Stage;
}

bool IsMapStageTransition(const std::vector<LiveOpsLevel>& levels) {
  // With stages 0, 0, 1 and two levels complete, the two calls give 1 and 0: a transition. With
  // every level complete both give the last stage, so finishing the map is not one.
  return MapCurrentStage(levels, true) != MapCurrentStage(levels, false);
}

MapFirstScroll PlanMapFirstScroll(const std::vector<LiveOpsLevel>& levels, bool withLast) {
  const std::int32_t count = std::int32_t(levels.size());
  const std::int32_t c = FirstIncomplete(levels);
  if (c < count) {
    if (withLast && c + 1 < count && levels[c].Stage != levels[c + 1].Stage) {
      return {levels[c + 1].Stage, 0, 0};
    }
    const std::int32_t before = c == 0 ? 0 : c - 1;
    if (!withLast && levels[before].Stage != levels[c].Stage) return {levels[c].Stage, 0, 0};
  }
  const LiveOpsLevel* last = nullptr;
  for (const LiveOpsLevel& level : levels) {
    if (level.IsComplete()) last = &level;
  }
  // A level's number is also the position of the level after it: when number 3 is the last
  // complete, `withLast` gives position 3, otherwise 2.
  std::int32_t index = last ? (withLast ? last->LevelNum : last->LevelNum - 1) : 0;
  // With every level complete there is no next position, so the last level is used; an empty list
  // gives -1 here, which is raised to 0 below.
  if (index == count) index = count - 1;
  return {std::nullopt, std::max(index, 0), MapCurrentStage(levels, withLast)};
}

MapRewardClosedPlan PlanMapRewardClosed(const std::vector<LiveOpsLevel>& levels, std::int32_t eventStage,
                                        std::int32_t bridgeCount) {
  MapRewardClosedPlan plan;
  const std::int32_t i = FirstIncomplete(levels);
  // With no level complete there is no level before the first one to turn Done: go on to the last step.
  if (i >= 1) plan.DoneLevel = i - 1;
  if (InList(i, levels)) plan.NextCurrent = i;
  if (i < 1) return plan;
  const std::int32_t bridge = eventStage - 1;
  // With stages 0, 0, 1, two levels complete, event stage 1 and one bridge, level 1 turns Done,
  // bridge 0 unlocks and level 2 becomes Current. If that bridge does not exist, the plan scrolls
  // to level 2 instead.
  if (IsMapStageTransition(levels) && bridge >= 0 && bridge < bridgeCount) {
    plan.UnlockBridge = bridge;
  } else if (InList(i, levels)) {
    plan.ScrollLevel = i;
    plan.ScrollStage = levels[i].Stage;
  }
  return plan;
}

}  // namespace tessaly::liveops
