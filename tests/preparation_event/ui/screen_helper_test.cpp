/*
 * Builds a twelve-level segment in memory and checks what the preparation screen derives from it:
 * the items on the field, the rewards still to be shown, the levels panel and the sprites to load.
 * The fixture fills the balance, prepares the segment and points the progress at it; the tests
 * then set the indices they need and call the static helper. Level indices count from zero, so the
 * rewards lie on levels 1, 3, 5, 7, 9 and 11 and are themselves numbered 0 to 5.
 */
#include "preparation_event/ui/screen/event_preparation_screen_helper.h"

#include <gtest/gtest.h>

#include "preparation_event/settings/items_settings.h"

namespace tessaly::preparation_event {
namespace {

using Ids = std::vector<std::string>;
using State = EventPreparationLevelState;

// The id lists hold optional strings, so each literal is wrapped; no entry made here is empty.
IdList List(std::initializer_list<const char*> ids) {
  std::vector<std::optional<std::string>> list;
  for (const char* id : ids) list.emplace_back(id);
  return list;
}

/// The festival: twelve levels with a reward at every second one, from the scaffold and the crates at the start.
class ScreenHelper : public testing::Test {
 protected:
  ScreenHelper() {
    segment.startItemIds = List({"scaffold", "crates"});
    segment.balance.emplace();
    // Each level gets an object of its own, since a shared one would give all twelve the same
    // items. Levels with an even index stay without items and so carry no reward.
    for (int index = 0; index < 12; ++index) segment.balance->push_back(std::make_shared<LevelBalance>());
    Level(1).showItemIds = List({"lanterns_left", "lanterns_right"});
    Level(3).showItemIds = List({"stall_bread", "stall_flowers"});
    Level(5).hideItemIds = List({"scaffold"});
    Level(5).showItemIds = List({"stage", "garland"});
    Level(7).showItemIds = List({"bunting", "lamp_left", "crates"});
    Level(9).showItemIds = List({"stall_sweets", "evening"});
    Level(11).showItemIds = List({"fireworks"});
    // The scaffold went at level 5: hiding it again changes nothing.
    Level(11).hideItemIds = List({"scaffold"});
    Level(11).finalHideItemIds = List({"crates"});
    segment.Prepare();
    ev.segment = &segment;
  }

  // The index is not checked: the balance must be filled already and the index lie in 0 to 11.
  LevelBalance& Level(int index) { return *(*segment.balance)[index]; }

  // Declared before the progress, which keeps a plain pointer to it, so the segment is destroyed
  // last.
  SegmentBalance segment;
  EventPreparationProgress ev;
};

TEST_F(ScreenHelper, TheFieldHoldsTheStartChangedByEveryShownReward) {
  // The number is the index of the last level whose reward was shown, -1 for none; it need not
  // carry a reward itself, so 2 gives the items of level 1. For 5, the rewards of levels 1, 3 and
  // 5 apply in order: the lanterns and the stalls are added, then the scaffold goes and the stage
  // and the garland join at the end.
  const std::pair<int, Ids> cases[] = {
      {-1, {"scaffold", "crates"}},
      {2, {"scaffold", "crates", "lanterns_left", "lanterns_right"}},
      {5, {"crates", "lanterns_left", "lanterns_right", "stall_bread", "stall_flowers", "stage", "garland"}},
      // Shown again, the crates are there twice; the last reward takes the first of them away.
      {7,
       {"crates", "lanterns_left", "lanterns_right", "stall_bread", "stall_flowers", "stage", "garland", "bunting",
        "lamp_left", "crates"}},
      {11,
       {"lanterns_left", "lanterns_right", "stall_bread", "stall_flowers", "stage", "garland", "bunting", "lamp_left",
        "crates", "stall_sweets", "evening", "fireworks"}},
  };
  for (const auto& [lastAwarded, expected] : cases) {
    ev.lastAwardedLevelIndex = lastAwarded;
    EXPECT_EQ(EventPreparationScreenHelper::GetOpenedItemsIds(ev), expected) << lastAwarded;
  }
}

TEST_F(ScreenHelper, NewRewardsRunFromTheLastShownToTheLevelInPlayAndAWinAddsThatLevel) {
  ev.lastAwardedLevelIndex = 1;
  ev.currentLevelIndex = 5;
  // Both ends are left out: level 1 was already shown and level 5 is still being played, which
  // leaves level 3.
  auto rewards = EventPreparationScreenHelper::GetNewAwardedLevelsInfo(ev);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].LevelIndex, 3);
  EXPECT_EQ(rewards[0].RewardIndex, 1);
  EXPECT_TRUE(rewards[0].IsNew);
  EXPECT_TRUE(rewards[0].IsLast);

  ev.isWin = true;
  rewards = EventPreparationScreenHelper::GetNewAwardedLevelsInfo(ev);
  ASSERT_EQ(rewards.size(), 2u);
  // The mark belongs to the end of the returned list, so level 3 loses it once level 5 follows.
  EXPECT_FALSE(rewards[0].IsLast);
  EXPECT_EQ(rewards[1].LevelIndex, 5);
  EXPECT_EQ(rewards[1].RewardIndex, 2);
  EXPECT_EQ(rewards[1].LevelBalance, segment.LevelAt(5));
  EXPECT_TRUE(rewards[1].IsLast);

  ev.isWin = false;
  ev.lastAwardedLevelIndex = 4;
  // With 4 shown and 5 in play, no level lies between them.
  EXPECT_TRUE(EventPreparationScreenHelper::GetNewAwardedLevelsInfo(ev).empty());

  // This lookup takes a reward index, not a level index: reward 2 lies on level 5. Index 6 is one
  // past the last reward and gives an empty result.
  const auto older = EventPreparationScreenHelper::GetAwardedLevelInfo(ev, 2);
  ASSERT_TRUE(older);
  EXPECT_EQ(older->LevelIndex, 5);
  EXPECT_FALSE(older->IsNew);
  EXPECT_FALSE(EventPreparationScreenHelper::GetAwardedLevelInfo(ev, 6));
}

TEST_F(ScreenHelper, ThePanelShowsWonRewardsTheCurrentOneWithItsProgressAndTheLockedRest) {
  const auto [levels, index] = EventPreparationScreenHelper::GetDataForLevelsPanel(ev, nullptr, 5, false, false);
  ASSERT_EQ(levels.size(), 6u);
  // Reward 2 spans levels 4 and 5. With level 5 in play only level 4 is won, hence "1/2" and 0.5.
  EXPECT_EQ(index, 2);
  EXPECT_EQ(levels[1].State, State::Completed);
  EXPECT_EQ(levels[1].LevelsProgress, 3);
  EXPECT_EQ(levels[2].State, State::Current);
  EXPECT_EQ(levels[2].Text, "1/2");
  EXPECT_FLOAT_EQ(levels[2].Progress, 0.5f);
  EXPECT_EQ(levels[3].State, State::Locked);
  EXPECT_EQ(levels[3].LevelsProgress, -1);
  EXPECT_EQ(levels[3].Progress, 0);

  // A win decides over full progress.
  EXPECT_EQ(EventPreparationScreenHelper::GetDataForLevelsPanel(ev, nullptr, 5, false, true).first[2].Text, "2/2");
  EXPECT_EQ(EventPreparationScreenHelper::GetDataForLevelsPanel(ev, nullptr, 5, true, true).first[2].State,
            State::CompletedLast);

  // Before every reward all are locked, after them all won, and the panel stays at 0.
  const auto before = EventPreparationScreenHelper::GetDataForLevelsPanel(ev, nullptr, -1, false, false);
  EXPECT_EQ(before.second, 0);
  EXPECT_EQ(before.first.back().State, State::Locked);
  // 12 is one past the last level index, so no reward is left to be the current one.
  const auto after = EventPreparationScreenHelper::GetDataForLevelsPanel(ev, nullptr, 12, false, false);
  EXPECT_EQ(after.second, 0);
  EXPECT_EQ(after.first.front().State, State::Completed);
}

TEST_F(ScreenHelper, TheSpritesToLoadAreTheItemsOnTheFieldAndThoseOfRewardsNotYetShownButNoLightings) {
  EventPreparationItemsSettings items;
  // Only "evening" is known as a lighting. The other ids have no settings at all and still count
  // as sprites.
  items.SetData(ItemSettingsList{},
                LightingSettingsList{std::make_shared<EventPreparationLightingSettings>("evening", 65)});
  ev.lastAwardedLevelIndex = 7;
  ev.currentLevelIndex = 9;
  // The ten items on the field after level 7 come first, with the crates twice. Level 9 adds its
  // stall although it is not won yet, and the fireworks of level 11 stay out.
  const Ids ids = EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(ev, &items, nullptr);
  EXPECT_EQ(ids, (Ids{"crates", "lanterns_left", "lanterns_right", "stall_bread", "stall_flowers", "stage", "garland",
                      "bunting", "lamp_left", "crates", "stall_sweets"}));
}

}  // namespace
}  // namespace tessaly::preparation_event
