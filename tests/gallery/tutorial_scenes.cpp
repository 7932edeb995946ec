/*
 * Stages the tutorial for the gallery: the guided scenes start a match and follow the hand step by
 * step, one with a named picture between steps, while the others open an explained level and run
 * one second.
 */
#include "gallery/gallery.h"
#include "support/game_screen/tutorial_test.h"

namespace tessaly {
namespace {

using test::TutorialTest;

GALLERY_SCENE(TutorialTest, tutorial_guided) {
  StartGuided();
  gallery::Snap("1_roll");
  FollowHand(4);
  gallery::Snap("2_submit");
  FollowHand();
  gallery::Snap("3_trip");
  FollowHand();
  gallery::Snap("4_lock");
  FollowHand(3);
}

GALLERY_SCENE(TutorialTest, tutorial_old_rules) {
  StartGuided(/*hasOldRules=*/true);
  FollowHand(6);
}

GALLERY_SCENE(TutorialTest, tutorial_rounds) {
  StartExplained(kRoundsLevel);
  RunSeconds(1);
}

GALLERY_SCENE(TutorialTest, tutorial_neutral_tiles) {
  StartExplained(kNeutralTilesLevel);
  RunSeconds(1);
}

}  // namespace
}  // namespace tessaly
