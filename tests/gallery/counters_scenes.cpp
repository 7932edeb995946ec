/*
 * Plays real matches to bring the score counters into chosen states. Scenes either start a match
 * from a level string, or store one, edit its record and then open it, so that the edits are there
 * from the start. Tapping a word and submitting it are separate steps where the moment between
 * them is snapped.
 */
#include "gallery/gallery.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_data.h"
#include "game_screen/match/game_manager.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/game_screen/match_test.h"

namespace tessaly::game_screen {
namespace {

using namespace test;

GALLERY_SCENE(MatchTest, counters_target) {
  game::MatchProfileData& record = StoreMatch("thompandlescurbgewayfiksl,,,32,0,0");
  // The scores go into the record by reference, before OpenStoredMatch reads the match.
  record.SetScore(1, 27);
  record.SetScore(2, 15);
  OpenStoredMatch();
  TapWord("candy");
  RunSeconds(0.95);
  gallery::Snap("glow");
  TapSubmit();
  RunSeconds(0.55);
  // Twelve frames 0.09 s apart follow the counters for about a second after the submitted word.
  gallery::SnapStrip(*this, 12, 0.09);
}

GALLERY_SCENE(MatchTest, counters_no_more_moves) {
  game::MatchProfileData& record = StoreMatch(Levels::kPlain);
  record.SetScore(1, 12);
  record.SetScore(2, 40);
  // Each cell keeps its letter and gets the same captured state, whatever it held before, so the
  // match opens on a fully captured board.
  for (game::CellData& cell : record.Board) cell = {cell.Character, 1, 2, 0, game::CellType::Captured};
  OpenStoredMatch();
  TapWord("roll");
  TapSubmit();
  RunSeconds(1.1);
  gallery::Snap("banner");
  gallery::SnapStrip(*this, 12, 0.2);
  // The wider bar of a tablet takes longer to fill.
  RunSeconds(2);
}

GALLERY_SCENE(MatchTest, counters_turns) {
  StoreMatch("thompandlescurbgewayfiksl,,,3,1,0").SetScore(2, 20);
  OpenStoredMatch();
  PlayWord("roll");
  gallery::SnapStrip(*this, 6, 0.1);
  gallery::Snap("playing");
  // The match is played out from here, so the wait below shows the state after its last move.
  PlayToEnd(Skill::Weak);
  RunSeconds(1.2);
}

GALLERY_SCENE(MatchTest, counters_neutral_tiles) {
  StartMatch("clearstonimdupegahtb,,,0,2,0");
  TapWord("clear");
  gallery::Snap("playing");
  TapSubmit();
  gallery::SnapStrip(*this, 12, 0.08);
  PlayToEnd();
  // Until the last word's tiles have turned and its points have been counted.
  RunSeconds(2.5);
}

GALLERY_SCENE(MatchTest, counters_tooltips) {
  StartMatch(Levels::kLarge);
  TapWord("uncopyrightable");
  TapTile(35);
  gallery::Snap("tile");
  RunSeconds(3.1);
  Tap(FindNode("buttons/shuffle"));
  RunSeconds(1.5);
  TapWord("rtsn");
  TapSubmit();
}

GALLERY_SCENE(MatchTest, counters_letter_values) {
  Launch();
  // The flag is cleared between launch and the start of the match: the service has to exist, and
  // the match has to find the animation not yet shown.
  Service<game::GameProfileManager>().SetExtraPointsAnimationShown(false);
  StartMatch("thompandlescurbgewayfiksl,,,60,3,1");
  RunSeconds(1.2);
  gallery::Snap("shine");
  gallery::SnapStrip(*this, 12, 0.22);
}

}  // namespace
}  // namespace tessaly::game_screen
