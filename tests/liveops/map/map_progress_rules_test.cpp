/*
 * Feeds short lists of saved level states to the map planners and checks the plans they return:
 * the state each level shows, the level in focus, the bridges to unlock, the steps after a reward
 * closes and the first scroll target. Levels builds these inputs on a fixed layout of three
 * stages, so levels 0 and 1 lie before the first bridge, 2 and 3 after it, and 4 after the second.
 * Plans name levels by zero-based index, while the stored LevelNum starts at one.
 */
#include <gtest/gtest.h>

#include "liveops/map/map_progress_rules.h"

namespace tessaly::test {
namespace {

using namespace liveops;
using S = LiveOpsLevelState;
using M = MapLevelStateType;

/// Levels of stages of 2, 2 and 1, with the given states.
std::vector<LiveOpsLevel> Levels(std::vector<S> states) {
  // The lookup by index is unchecked, so a list may hold at most five states; fewer simply cut the
  // later stages short.
  const std::int32_t stages[] = {0, 0, 1, 1, 2};
  std::vector<LiveOpsLevel> levels;
  for (std::size_t i = 0; i < states.size(); ++i) {
    levels.push_back({.Stage = stages[i], .LevelNum = std::int32_t(i) + 1, .State = states[i]});
  }
  return levels;
}

TEST(MapProgressRulesTest, SavedStatesBecomeMapStates) {
  // Two levels are complete and the third is merely Played, which still makes it Current. It is
  // index 2, in stage 1, so exactly one bridge lies behind it.
  const MapProgressPlan plan =
      PlanMapProgress(Levels({S::Complete, S::Complete, S::Played, S::Locked, S::Locked}), true);
  EXPECT_EQ(plan.States, (std::vector<M>{M::Done, M::Done, M::Current, M::Locked, M::Locked}));
  EXPECT_EQ(plan.FocusLevel, 2);
  EXPECT_EQ(plan.UnlockedBridges, 1);
  const MapProgressPlan fresh =
      PlanMapProgress(Levels({S::Unlocked, S::Locked, S::Locked, S::Locked, S::Locked}), true);
  EXPECT_EQ(fresh.States.front(), M::Current);
  EXPECT_EQ(fresh.UnlockedBridges, 0) << "both bridges keep their locks";
}

TEST(MapProgressRulesTest, AWinAboutToBeReplayedShowsTheWonLevelCurrent) {
  const MapProgressPlan plan =
      PlanMapProgress(Levels({S::Complete, S::Complete, S::Unlocked, S::Locked, S::Locked}), false);
  // With false as the second argument the plan steps back by one: level 1 is Current again
  // although saved as Complete, and level 2 is Locked although saved as Unlocked.
  EXPECT_EQ(plan.States, (std::vector<M>{M::Done, M::Current, M::Locked, M::Locked, M::Locked}));
  EXPECT_EQ(plan.FocusLevel, 1);
  EXPECT_EQ(plan.UnlockedBridges, 0) << "the bridge unlocks only in the replay";
}

TEST(MapProgressRulesTest, TheLastLevelWonHasNoNextLevelToLock) {
  const std::vector<LiveOpsLevel> levels = Levels({S::Complete, S::Complete, S::Complete, S::Complete, S::Complete});
  const MapProgressPlan plan = PlanMapProgress(levels, false);
  EXPECT_EQ(plan.States.size(), 5u);
  EXPECT_EQ(plan.States.back(), M::Current);
  std::vector<LiveOpsLevel> odd = levels;
  odd[4].LevelNum = 9;  // a stored number past the list
  // Number 9 would give index 8 in a list of five, so the focus falls back to 0 instead.
  EXPECT_EQ(PlanMapProgress(odd, false).FocusLevel, 0);
}

TEST(MapProgressRulesTest, RewardClosedAfterAStageUnlocksItsBridge) {
  const std::vector<LiveOpsLevel> levels = Levels({S::Complete, S::Complete, S::Unlocked, S::Locked, S::Locked});
  EXPECT_TRUE(IsMapStageTransition(levels));
  const MapRewardClosedPlan plan = PlanMapRewardClosed(levels, 1, 2);
  EXPECT_EQ(plan.DoneLevel, 1);
  EXPECT_EQ(plan.UnlockBridge, 0);
  EXPECT_FALSE(plan.ScrollLevel);
  EXPECT_EQ(plan.NextCurrent, 2);
}

TEST(MapProgressRulesTest, RewardClosedWithinAStageScrollsToTheNextLevel) {
  const MapRewardClosedPlan plan =
      PlanMapRewardClosed(Levels({S::Complete, S::Complete, S::Complete, S::Unlocked, S::Locked}), 1, 2);
  EXPECT_EQ(plan.DoneLevel, 2);
  EXPECT_FALSE(plan.UnlockBridge);
  // Levels 2 and 3 share stage 1, so no bridge is crossed and the plan carries a scroll target
  // instead of a bridge.
  EXPECT_EQ(plan.ScrollLevel, 3);
  EXPECT_EQ(plan.ScrollStage, 1);
  EXPECT_EQ(plan.NextCurrent, 3);
}

TEST(MapProgressRulesTest, RewardClosedAtTheEdgesOfTheList) {
  // Nothing complete: no level before the first to turn Done; straight to making level 0 Current.
  const MapRewardClosedPlan none =
      PlanMapRewardClosed(Levels({S::Unlocked, S::Locked, S::Locked, S::Locked, S::Locked}), 0, 2);
  EXPECT_FALSE(none.DoneLevel);
  EXPECT_FALSE(none.UnlockBridge);
  EXPECT_FALSE(none.ScrollLevel);
  EXPECT_EQ(none.NextCurrent, 0);
  // All complete: the last turns Done, and no level becomes Current.
  const MapRewardClosedPlan all =
      PlanMapRewardClosed(Levels({S::Complete, S::Complete, S::Complete, S::Complete, S::Complete}), 2, 2);
  EXPECT_EQ(all.DoneLevel, 4);
  EXPECT_FALSE(all.NextCurrent);
  EXPECT_FALSE(all.ScrollLevel);
}

TEST(MapProgressRulesTest, FirstScrollGoesToTheBridgeOfANewStage) {
  const std::vector<LiveOpsLevel> won = Levels({S::Complete, S::Complete, S::Unlocked, S::Locked, S::Locked});
  // The value is 1 here, whereas PlanMapRewardClosed names bridge 0 for the same states, so the
  // two numbers are not interchangeable.
  EXPECT_EQ(PlanMapFirstScroll(won, false).Bridge, 1);
  const MapFirstScroll shown = PlanMapFirstScroll(won, true);
  EXPECT_FALSE(shown.Bridge);
  EXPECT_EQ(shown.Level, 2);
  EXPECT_EQ(shown.Stage, 1);
  const MapFirstScroll fresh =
      PlanMapFirstScroll(Levels({S::Unlocked, S::Locked, S::Locked, S::Locked, S::Locked}), true);
  EXPECT_EQ(fresh.Level, 0);
  EXPECT_EQ(fresh.Stage, 0);
  const MapFirstScroll done =
      PlanMapFirstScroll(Levels({S::Complete, S::Complete, S::Complete, S::Complete, S::Complete}), true);
  EXPECT_EQ(done.Level, 4) << "all complete: the last level";
  EXPECT_EQ(done.Stage, 2);
}

}  // namespace
}  // namespace tessaly::test
