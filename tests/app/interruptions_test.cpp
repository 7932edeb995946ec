#include "engine/widgets/button.h"
#include "support/app/journey_test.h"

// Things that happen in the middle of something else.
namespace tessaly::test {
namespace {

using Interruptions = JourneyTest;

TEST_F(Interruptions, ATileThatLandsUnderAnotherWindowLeavesTheButtonsWorking) {
  BootToMenu();
  StartLevel();
  TapTile(0);
  // A finger gets past the blockers only at the very edge of a button.
  FindComponent<engine::Button>("actions/settings").Clicked.Raise();
  AwaitScreen("settings");
  RunSeconds(1);
  EscapeAndAwait("game_screen");
  ASSERT_EQ(WordOnScreen().size(), 1u);

  Tap(FindNode("buttons/shuffle"));
  WaitForTilesToLand();
  EXPECT_EQ(WordOnScreen(), "");
}

}  // namespace
}  // namespace tessaly::test
