/*
 * Opens matches whose tutorials are still due and follows the pointing hand through them.
 * `StartGuided` ends with the hand at rest, which is where `FollowHand` takes over.
 */
#include "support/game_screen/tutorial_test.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/screen_camera.h"
#include "game_screen/match/game_manager.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/game_screen/match_player.h"

namespace tessaly::test {

void TutorialTest::StartGuided(bool hasOldRules) {
  Launch(std::string(hasOldRules ? kOldRules : ""));
  // Has to follow `Launch`, which marks every tutorial as done.
  ForgetTutorials();
  StoreMatch(hasOldRules ? kOldTutorialLevel : Levels::kTutorial, game::GameConstants::Player2Id);
  OpenStoredMatch(/*isTutorialLevel=*/true);
  WaitForHand();
}

void TutorialTest::StartExplained(std::string_view level, game::PlayerId firstPlayer) {
  Launch();
  ForgetTutorials();
  StartMatch(level, firstPlayer);
  RunUntil([] { return IsShown("tutorial_tooltip"); });
}

void TutorialTest::WaitForHand() {
  Current().RunUntil(
      [] { return IsShown("tutorial_hand") && FindComponent<engine::CanvasGroup>("tutorial_hand").Alpha() >= 1; }, 20);
  Current().RunSeconds(0.4);
}

void TutorialTest::FollowHand(int taps) {
  for (int tap = 0; tap < taps; ++tap) {
    // Taps where the hand is, without looking up a tile, so a hand in the wrong place leads to a
    // wrong tap.
    Tap(engine::ScreenCamera::WorldToScreen(FindNode("tutorial_hand").WorldPosition()));
    Current().RunSeconds(0.2);
    // The last tap can end the tutorial, and then no hand would appear to wait for.
    if (CurrentMatch().IsTutorialActive()) WaitForHand();
  }
}

}  // namespace tessaly::test
