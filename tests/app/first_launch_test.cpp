/*
 * Plays a first launch from the tutorial's hand to the win screen, then relaunches and checks that
 * the menu, profile and analytics show the tutorial as finished once.
 */
#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "game/saving/game_profile_manager.h"
#include "game_screen/match/game_manager.h"
#include "support/app/app_test.h"
#include "support/game_screen/match_player.h"
#include "support/game_screen/tutorial_test.h"

namespace tessaly::shell {
namespace {

using namespace test;

using FirstLaunch = AppTest;

// Labels under an inactive ancestor are skipped too, so the result holds only text in active
// branches.
std::vector<std::string> TextsOnScreen() {
  std::vector<std::string> texts;
  for (const auto& label : FindNode("canvas").GetComponentsInChildren<engine::Label>()) {
    if (label->GetNode().IsActiveInHierarchy()) texts.push_back(label->Text());
  }
  return texts;
}

TEST_F(FirstLaunch, TheTutorialIsWonAndTheNextLaunchOffersLevelTwo) {
  Boot();
  TutorialTest::WaitForHand();
  TutorialTest::FollowHand(2 * (4 + 1));  // Two words of four letters, each with its Submit.
  PlayToEnd();
  AwaitScreen("win_screen", 20);

  Relaunch();
  EXPECT_EQ(ActiveScreen(), "main_screen");
  EXPECT_THAT(TextsOnScreen(), testing::Contains("Level 2"));
  // Ids count from zero: the level shown as 2 has id 1.
  EXPECT_EQ(Service<game::GameProfileManager>().DefaultModeLevelId(), 1);
  EXPECT_EQ(test::AnalyticsEvents("g_tutorial_finish").size(), 1u);
  EXPECT_THAT(HandledExceptions(), testing::IsEmpty());
}

}  // namespace

}  // namespace tessaly::shell
