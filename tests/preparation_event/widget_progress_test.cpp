#include <gtest/gtest.h>

#include "preparation_event/records/event_balance.h"
#include "preparation_event/rules/widget_progress.h"

namespace tessaly::preparation_event {
namespace {

/// Rewards on levels 0–2, 3–7 and 8–11.
SegmentBalance ThreeRewards() {
  SegmentBalance segment;
  segment.RewardsInfo = std::vector<RewardInfo>{{0, 0, 2, nullptr}, {1, 3, 7, nullptr}, {2, 8, 11, nullptr}};
  return segment;
}

struct AnimatedCase {
  const char* name;
  int levelIndex;
  bool isWidgetCompleted;
  WidgetProgress expected;
};

TEST(WidgetProgressRules, AfterAWonLevelTheBarStandsOneLevelBehind) {
  const SegmentBalance segment = ThreeRewards();
  const AnimatedCase cases[] = {
      // Level 5 just won: two levels of the five were won before it.
      {"within a reward", 6, false, {.itemProgress = 2, .itemTarget = 5, .nextItemTarget = 4}},
      // Level 7 just won ends the reward of five; the next one has four levels.
      {"ends a reward", 8, false, {.itemProgress = 4, .itemTarget = 5, .nextItemTarget = 4, .isNewAwards = true}},
      {"first level", 1, false, {.itemProgress = 0, .itemTarget = 3, .nextItemTarget = 5}},
      // The event is won: the level is the level count.
      {"ends the chain", 12, false, {.itemProgress = 3, .itemTarget = 4, .isLastItem = true, .isNewAwards = true}},
      {"ends the chain, shown completed before",
       12,
       true,
       {.itemProgress = 3, .itemTarget = 4, .isLastItem = true, .isNewAwards = true, .isCompleted = true}},
  };
  for (const AnimatedCase& c : cases) {
    EXPECT_EQ(AnimatedWidgetProgress(segment, c.levelIndex, c.isWidgetCompleted), c.expected) << c.name;
  }
}

TEST(WidgetProgressRules, WithoutAnimationTheBarShowsTheProgressAsItStands) {
  const SegmentBalance segment = ThreeRewards();
  EXPECT_EQ(PlainWidgetProgress(segment, 6, false, false), (WidgetProgress{.itemProgress = 3, .itemTarget = 5}));
  // A won event shows the last reward full, and completed once its animation has run.
  EXPECT_EQ(PlainWidgetProgress(segment, 11, true, false),
            (WidgetProgress{.itemProgress = 4, .itemTarget = 4, .isLastItem = true}));
  EXPECT_TRUE(PlainWidgetProgress(segment, 11, true, true).isCompleted);
  EXPECT_EQ(PlainWidgetProgress(SegmentBalance{}, 3, false, false), WidgetProgress{}) << "no rewards, no bar";
}

}  // namespace
}  // namespace tessaly::preparation_event
