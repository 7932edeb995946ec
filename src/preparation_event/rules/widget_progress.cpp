/*
 * Turns a level index into progress within the reward range that holds it. Without such a reward
 * both functions return the default, all zeros and false.
 */
#include "preparation_event/rules/widget_progress.h"

#include "preparation_event/records/event_balance.h"

namespace tessaly::preparation_event {
namespace {

int LevelCount(const RewardInfo& reward) {
  return reward.LevelIndexTo - reward.LevelIndexFrom + 1;
}

}  // namespace

WidgetProgress AnimatedWidgetProgress(const SegmentBalance& segment, int levelIndex, bool isWidgetCompleted) {
  WidgetProgress progress;
  // `levelIndex - 1` is the level just won. For a reward over levels 3 to 5, index 5 gives
  // progress 1 of 3; index 6 gives 2 of 3 with `isNewAwards` set, as level 5 ended the reward.
  const auto [reward, isLast] = segment.GetRewardInfoByLevelIndex(levelIndex - 1);
  if (!reward) return progress;
  progress.itemProgress = levelIndex - reward->LevelIndexFrom - 1;
  progress.itemTarget = LevelCount(*reward);
  progress.isLastItem = isLast;
  progress.isNewAwards = levelIndex == reward->LevelIndexTo + 1;
  if (!isLast) {
    const auto [next, nextIsLast] = segment.GetRewardInfoByLevelIndex(reward->LevelIndexTo + 1);
    if (next) progress.nextItemTarget = LevelCount(*next);
  }
  progress.isCompleted = progress.isLastItem && progress.isNewAwards && isWidgetCompleted;
  return progress;
}

WidgetProgress PlainWidgetProgress(const SegmentBalance& segment, int levelIndex, bool isWin, bool isWidgetCompleted) {
  WidgetProgress progress;
  const auto [reward, isLast] = segment.GetRewardInfoByLevelIndex(levelIndex);
  if (!reward) return progress;
  progress.isLastItem = isLast;
  progress.itemTarget = LevelCount(*reward);
  // For the same reward, index 5 gives 2 of 3 here, one more than the animated form; a win fills
  // it to 3.
  progress.itemProgress = isWin ? progress.itemTarget : levelIndex - reward->LevelIndexFrom;
  progress.isCompleted = progress.isLastItem && progress.itemProgress == progress.itemTarget && isWidgetCompleted;
  return progress;
}

}  // namespace tessaly::preparation_event
