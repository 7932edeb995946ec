/*
 * Plays matches up to the moments worth a picture. The scenes either start a level directly or
 * store a match, edit it and then open it, so that the board begins with tiles already owned.
 * Taps, drags and played words then drive the match, and strips of frames catch the movement that
 * follows them.
 */
#include "gallery/gallery.h"
#include "gallery/mid_match.h"
#include "game/saving/match_profile_data.h"
#include "game_screen/deck/answer_view.h"
#include "game_screen/window/game_window_components_provider.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/game_screen/match_test.h"

namespace tessaly::test {
namespace {

class MidMatch : public MatchTest {
 public:
  void OpenMidMatch(int hiddenRounds = 4) {
    // The stored match is edited through the reference before it is opened, so the opened match
    // starts from these owners and scores.
    AdvanceToMidMatch(StoreMatch(MidMatchLevel(hiddenRounds)));
    OpenStoredMatch();
  }
};

GALLERY_SCENE(MidMatch, match) {
  OpenMidMatch();
  TapWord("wipe");
}

GALLERY_SCENE(MatchTest, match_20_tiles) {
  StartMatch(Levels::kSmall);
  PlayWord("plant");
  TapWord("chase");
}

GALLERY_SCENE(MatchTest, match_36_tiles) {
  StartMatch(Levels::kLarge);
  TapWord("uncopyrightable");
  gallery::Snap("full_deck");
  TapSubmit();
  WaitForPlayerTurn();
  TapWord(FindWord(Skill::Weak));
}

GALLERY_SCENE(MidMatch, match_flights) {
  OpenMidMatch();
  TapWord("wip");
  // Counted from zero, letter 16 of the level is an e that nobody owns, which completes "wipe";
  // the other e, letter 9, starts out captured.
  TapTile(16);
  gallery::SnapStrip(*this, 8, 0.05, "in");
  Tap(FindNode("buttons/shuffle"));
  gallery::SnapStrip(*this, 8, 0.06, "recall");
  Tap(FindNode("buttons/hint"));
  gallery::SnapStrip(*this, 8, 0.05, "hint");
  TapTile(5);
  gallery::SnapStrip(*this, 8, 0.04, "shake");
}

GALLERY_SCENE(MidMatch, match_capture) {
  OpenMidMatch(1);
  TapWord("whole");
  TapSubmit();
  gallery::SnapStrip(*this, 18, 0.1);
  // With the strip of 18 frames at 0.1 s, this puts the second strip about 2 s after the submit.
  RunSeconds(0.2);
  gallery::SnapStrip(*this, 12, 0.14, "unlock");
}

GALLERY_SCENE(MidMatch, match_drag) {
  OpenMidMatch();
  TapWord("wpe");
  CarryTile(TileAt(3), ScreenCenter(TileAt(10).GetNode()) + engine::Vec2{10, 10});
  Release();
  gallery::SnapStrip(*this, 6, 0.04, "swap");
  // Held with the pointer on the deck's row, the tile rides above it at the deck's size, and the deck makes room.
  Press(TileAt(21).GetNode());
  MovePointer(ScreenCenter(CurrentField().AnswerView().Row()) + engine::Vec2{-30, 0}, 12);
  // No release follows, so the scene ends with the tile still held.
  RunSeconds(game::GameConstants::Dragging::LongPressDuration);
}

GALLERY_SCENE(MatchTest, match_letter_values) {
  Launch("1.1.9");
  StartMatch("gentrasilodwupecmaht,,,40,0,1");
  gallery::SnapStrip(*this, 12, 0.27);
}

GALLERY_SCENE(MatchTest, match_last_word) {
  game::MatchProfileData& match = StoreMatch("catqqqqqqqqqqqqqqqqq,,,50,3,0");
  // Tiles 0 to 2 spell "cat" and go to player 1 at protection level 1 before the match opens.
  for (const int own : {0, 1, 2}) match.Board[own].OwnerPlayerId = match.Board[own].ProtectionLevel = 1;
  OpenStoredMatch();
  PlayWord("cat");
  gallery::SnapStrip(*this, 12, 0.35);
}

GALLERY_SCENE(MatchTest, match_winning_word) {
  StartMatch("thompandlescurbgewayfiksl,,,5,3,0");
  TapWord("handle");
  RunSeconds(1);
}

}  // namespace
}  // namespace tessaly::test
