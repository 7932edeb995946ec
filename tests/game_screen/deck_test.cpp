/*
 * Plays the deck, the row in which a word is built, through the real match window with taps, drags
 * and buttons. Input goes to screen positions taken from the scene, and results are read in three
 * places that have to agree: the tiles on screen, the answer view and the stored match. Tiles fly
 * between board and deck, so the helpers wait for them to land before they compare, except where a
 * test is about a tile still in flight.
 */
#include "game/match/game_ui_locker.h"
#include "game/match/match.h"
#include "game/saving/match_profile_manager.h"
#include "game_screen/controls/sumbit_button.h"
#include "game_screen/controls/tooltip.h"
#include "game_screen/deck/answer_view.h"
#include "game_screen/match/board.h"
#include "game_screen/match/game_manager.h"
#include "game_screen/tiles/cell_holder.h"
#include "game_screen/window/game_window_components_provider.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/game_screen/match_test.h"
#include "support/platform/analytics_events.h"

namespace tessaly::test {
namespace {

using namespace game_screen;
using engine::Vec2;

// t h o m p
// a n d l e
// s c u r b
// g e w a y
// f i k s l
class DeckTest : public MatchTest {
 public:
  static AnswerView& Answer() { return CurrentField().AnswerView(); }
  static game::MatchProfileData& Stored() { return *Service<game::MatchProfileManager>().MatchProfileData(); }

  /// On the deck's row, `places` tile widths to the right of its middle.
  static Vec2 InDeck(float places) {
    // The tile width is measured as the distance between two neighbouring slots, so it fits any
    // screen size. The absolute value keeps positive places on the right even if the slots run the
    // other way.
    const float pitch = std::abs(ScreenCenter(TileAt(1).HolderParent().GetNode()).x -
                                 ScreenCenter(TileAt(0).HolderParent().GetNode()).x);
    return ScreenCenter(Answer().Row()) + Vec2{places * pitch, 0};
  }

  /// With the tile's middle at `point`.
  static void Drop(Cell& cell, Vec2 point) {
    CarryTile(cell, point);
    Release();
    WaitForTilesToLand();
  }

  /// With the pointer at `point`; the tile rides above it.
  static void DropBy(Cell& cell, Vec2 point) {
    Press(cell.GetNode());
    MovePointer(point, 12);
    Current().RunSeconds(game::GameConstants::Dragging::LongPressDuration);
    Release();
    WaitForTilesToLand();
  }

  // Checks both the tiles as they lie on screen and the word the answer view holds, as the two
  // could drift apart after a drag.
  static void ExpectWord(std::string_view word) {
    WaitForTilesToLand();
    EXPECT_EQ(WordOnScreen(), word);
    EXPECT_EQ(Answer().CurrentWord(), word);
  }
};

class DeckInLanguage : public DeckTest, public testing::WithParamInterface<const char*> {};

TEST_P(DeckInLanguage, TapsAndDragsBuildTheWordThatIsSubmitted) {
  Localization().SetLanguage(GetParam());
  StartMatch(Levels::kPlain);
  TapWord("nkhm");
  // A second tap on the k sends it back, and the rest closes up: "nkhm" becomes "nhm".
  TapTile(22);
  ExpectWord("nhm");

  DropBy(TileAt(7), InDeck(2.5f));
  ExpectWord("nhmd");
  DropBy(TileAt(1), InDeck(-2.5f));
  ExpectWord("hnmd");
  Drop(TileAt(3), ScreenCenter(TileAt(3).HolderParent().GetNode()));
  ExpectWord("hnd");
  EXPECT_TRUE(CurrentField().SumbitButton().IsGreyedOut());
  // Slightly left of the middle lies the gap between h and n, so the a lands there and completes a
  // word, which enables the submit button.
  DropBy(TileAt(5), InDeck(-0.6f));
  ExpectWord("hand");
  EXPECT_FALSE(CurrentField().SumbitButton().IsGreyedOut());

  TapSubmit();
  RunFrames(2);
  EXPECT_EQ(*Stored().Answers, std::vector<std::string>{"hand"});
  // The d and the a were dragged in from the board. The h was also dragged, but it had come by a
  // tap and only changed its place in the deck, so it does not count.
  EXPECT_EQ(AnalyticsEvents("g_move").at(0)["letters_drag"], "2");
}

INSTANTIATE_TEST_SUITE_P(, DeckInLanguage, testing::Values("en", "ar"));

TEST_F(DeckTest, DroppingATileOnAnotherSwapsThemAndSavesTheBoard) {
  StartMatch("thompandlescurbgewayfiksl,12,3,60,3,0");
  // Asks for the holder's position, which stays on the board even while the tile itself is in the
  // deck.
  const auto slot = [](int position) { return ScreenCenter(TileAt(position).HolderParent().GetNode()); };
  Drop(TileAt(0), slot(6));
  EXPECT_EQ(Stored().Board[0].Character, 'n');
  EXPECT_EQ(Stored().Board[6].Character, 't');
  EXPECT_LT(Distance(ScreenCenter(TileAt(6).GetNode()), slot(6)), 3);

  // A tile in the deck gives up its slot and stays in the word.
  TapWord("h");
  // The h is in the deck, but slot 1 is still its own. The e takes that slot and the h gets slot 9
  // in exchange, to which it would return.
  Drop(TileAt(9), slot(1));
  ExpectWord("h");
  EXPECT_EQ(Stored().Board[9].Character, 'h');

  Drop(TileAt(20), slot(12));
  EXPECT_EQ(Stored().Board[12].Character, 'u') << "a hidden tile keeps its place";
}

struct DeckMove {
  // Where the pointer lets go, in tile widths from the middle of the deck, negative to the left.
  float toPlaces;
  const char* word;
};

class AlongTheDeck : public DeckTest, public testing::WithParamInterface<DeckMove> {};

// The lifted tile rides above the pointer, over the board, while the pointer stays on the deck's row.
TEST_P(AlongTheDeck, APlainDragReordersTheWord) {
  StartMatch(Levels::kPlain);
  TapWord("hand");
  const Vec2 from = ScreenCenter(TileAt(1).GetNode());
  Press(from);
  MovePointer({InDeck(GetParam().toPlaces).x, from.y}, 12);
  RunSeconds(0.3);
  ASSERT_TRUE(TileAt(1).IsDragged());
  EXPECT_GT(ScreenCenter(TileAt(1).GetNode()).y, from.y + 50) << "the tile rides above the pointer";
  Release();
  ExpectWord(GetParam().word);
  EXPECT_EQ(Stored().Board[1].Character, 'h') << "no board tile gave up its slot";
}

// With the h lifted from "hand", a, n and d remain: far right puts it last, slightly left of the
// middle puts it between a and n, and far left puts it back where it was.
INSTANTIATE_TEST_SUITE_P(, AlongTheDeck,
                         testing::Values(DeckMove{3, "andh"}, DeckMove{-0.3f, "ahnd"}, DeckMove{-3, "hand"}));

TEST_F(DeckTest, ADragRightAfterATapKeepsTheOrderAndLeavesNoLock) {
  StartMatch(Levels::kPlain);
  TapWord("lo");
  // The T is still far to the left, and the L is sliding, when the L is lifted.
  TapTile(0);
  const Vec2 from = ScreenCenter(TileAt(8).GetNode());
  Press(from);
  MovePointer(from - Vec2{0, 70}, 2);
  // Lifting a tile that is still sliding must not lose its place in the word or keep its flight
  // lock; the T has time to land before the locks are checked.
  ASSERT_TRUE(TileAt(8).IsDragged());
  EXPECT_EQ(Answer().CurrentWord(), "lot");
  RunSeconds(0.4);
  EXPECT_FALSE(CurrentMatch().GameUiLocker()->AnyFlyLockActive());
  Release();
  ExpectWord("lot");
}

TEST_F(DeckTest, ATapGoesThroughATileInFlight) {
  StartMatch(Levels::kPlain);
  const Vec2 below = ScreenCenter(TileAt(7).GetNode());
  TapTile(2);
  // Waits until the o, flying down from the row above, covers the d. The tap at that point has to
  // reach the d beneath it.
  RunUntil([&] { return ScreenCenter(TileAt(2).GetNode()).y < below.y + 30; });
  Tap(below);
  ExpectWord("od");
}

TEST_F(DeckTest, LargeTilesLeaveTheDefinitionLineItsTaps) {
  UseTablet();
  StartMatch(Levels::kSmall);
  TapWord("plant");
  Tap(FindNode("definition/line"));
  // A tap that reached the line opens another window on top. Had a large deck tile taken it, the
  // match would still be on top and the word would be one letter shorter.
  EXPECT_NE(Windows().GetTop().As<MatchHost>().Get(), &Window());
  ExpectWord("plant");
}

TEST_F(DeckTest, ASixteenthTileIsRefusedWithATooltip) {
  StartMatch(Levels::kLarge);
  // Fifteen letters fill the deck, so the next tile is refused and the word stays as it is.
  TapWord("uncopyrightable");
  TapTile(15);
  EXPECT_TRUE(CurrentField().Tooltip().IsShown());
  ExpectWord("uncopyrightable");

  RunSeconds(Tooltip::kDuration + 0.1);
  // Tapping a letter in a full deck still takes it out; only adding is refused.
  TapTile(0);
  ExpectWord("ncopyrightable");
}

TEST_F(DeckTest, AHintReplacesTheDeckOnceATurn) {
  StartMatch(Levels::kPlain);
  TapWord("kfw");
  Tap(FindNode("buttons/hint"));
  WaitForPlayerTurn();
  const std::string word = WordOnScreen();
  EXPECT_TRUE(CurrentMatch().DictionaryManager().IsWordInDictionary(word)) << word;
  // The hint stays disabled until the turn is submitted and the player's next turn comes.
  EXPECT_FALSE(CurrentMatch().IsHintEnabled());
  TapSubmit();
  WaitForPlayerTurn();
  EXPECT_EQ(Stored().Answers->at(0), word);
  EXPECT_TRUE(CurrentMatch().IsHintEnabled());
}

TEST_F(DeckTest, AHintWhoseTilesAreAllInTheDeckLightsSubmitAndScoresInFull) {
  // Just c, a and t can form a word here, and all three are already in the deck, so the hint has
  // no tile to bring from the board and can only rearrange or return them.
  StartMatch("catqqqqqqqqqqqqqqqqq,,,50,0,0");
  TapWord("tca");
  Tap(FindNode("buttons/hint"));
  WaitForTilesToLand();
  // Counted before submitting, as the deck is emptied by it. On this fresh board each letter is
  // worth one point.
  const int letters = Answer().LettersCount();
  ASSERT_GT(letters, 1);
  EXPECT_FALSE(CurrentField().SumbitButton().IsGreyedOut());
  WaitForPlayerTurn();
  TapSubmit();
  EXPECT_EQ(Stored().ScoreOf(1), letters);
}

TEST_F(DeckTest, TheOneButtonRecallsAndThenShuffles) {
  StartMatch(Levels::kPlain);
  // A copy, since Stored() refers to the live record that the shuffle changes.
  const std::vector<game::CellData> before = Stored().Board;
  TapWord("hand");
  Tap(FindNode("buttons/shuffle"));
  WaitForPlayerTurn();
  ExpectWord("");
  EXPECT_EQ(Stored().Board, before);

  Tap(FindNode("buttons/shuffle"));
  EXPECT_NE(Stored().Board, before);
  // After a shuffle the order of the slots in the scene, the state of each tile and the saved
  // board have to agree, index by index.
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(TileAt(i).GetNode().Parent()->SiblingIndex(), i);
    EXPECT_EQ(TileAt(i).State()->ToDto(), Stored().Board[i]);
  }
}

TEST_F(DeckTest, TheButtonsWaitForTilesInFlight) {
  StartMatch(Levels::kPlain);
  TapWord("han");
  TapTile(7);
  // The d is still flying, so neither button may act: a submit would raise the round above 1, and
  // a recall would empty the deck.
  TapSubmit();
  Tap(FindNode("buttons/shuffle"));
  ExpectWord("hand");
  EXPECT_EQ(Stored().Round, 1);
}

}  // namespace
}  // namespace tessaly::test
