/*
 * Drives the match screen with presses, taps and stepped time, and checks what its tiles show and
 * where they stand. A test either starts a level directly or edits the stored match and then opens
 * it; the edits must come first, because the tiles take their look from the stored board. Two
 * helpers read a tile's sprite and text, and a third takes a snapshot of tile addresses to compare
 * across matches and scenes. Several checks sample an animation part-way, so their times are tied
 * to its pace.
 */
#include <set>

#include "engine/assets/resources.h"
#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "game/match/game_ui_locker.h"
#include "game/saving/match_profile_data.h"
#include "game_screen/match/board.h"
#include "game_screen/match/game_manager.h"
#include "game_screen/tiles/cell_points.h"
#include "game_screen/tiles/letter_reveal_view.h"
#include "game_screen/window/game_window_components_provider.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/game_screen/match_test.h"

namespace tessaly::test {
namespace {

using namespace game_screen;
using game::CellType;

using TileTest = MatchTest;

// Compares sprite addresses, not names: the tile must show the very object that Require returns
// for the style.
bool Looks(int position, const std::string& style) {
  return TileAt(position).GetNode().Find("front/face")->GetComponent<engine::Image>()->GetSprite() ==
         &engine::Resources::Require<engine::Sprite>("game_screen/tiles/sprites/tile_" + style);
}

/// The letter, or the countdown.
std::string TextOn(int position) {
  // Labels that are switched off are skipped and the first active one wins; with none active the
  // result is an empty string.
  for (const auto& label : TileAt(position).GetNode().Find("front")->GetComponentsInChildren<engine::Label>()) {
    if (label->IsActiveAndEnabled()) return label->Text();
  }
  return {};
}

// Holds addresses, so equal sets before and after a change mean the tiles were kept, not rebuilt
// with the same contents.
std::set<const Cell*> AllTiles() {
  std::set<const Cell*> tiles;
  for (const auto& cell : engine::SceneRoot().GetComponentsInChildren<Cell>()) tiles.insert(cell.Get());
  return tiles;
}

TEST_F(TileTest, EveryStoredStateHasItsLook) {
  // After the letter come owner, protection and countdown. Odd values still get a look: owner 1
  // with protection 0 shows as owned, protection 9 as protected, and owner 7 as neutral.
  const std::pair<game::CellData, const char*> cases[] = {
      {{'a', 0, 0}, "neutral"},
      {{'a', 1, 1}, "player_owned"},
      {{'a', 1, 2}, "player_protected"},
      {{'a', 2, 1}, "opponent_owned"},
      {{'a', 2, 2}, "opponent_protected"},
      {{'a', 0, 0, 3, CellType::LetterReveal}, "hidden"},
      // What only a damaged file holds, on a board of no known size.
      {{'a', 1, 0}, "player_owned"},
      {{'a', 2, 9}, "opponent_protected"},
      {{'a', 7, 1}, "neutral"}};
  std::vector<game::CellData>& board = StoreMatch(Levels::kPlain).Board;
  board.clear();
  for (const auto& [data, style] : cases) board.push_back(data);
  OpenStoredMatch();
  for (int i = 0; const auto& [data, style] : cases) EXPECT_TRUE(Looks(i++, style)) << i << style;
  // Nine cells, yet tile 5 stands in the same column as tile 0: the board falls back to rows of
  // five.
  EXPECT_EQ(ScreenCenter(TileAt(5).GetNode()).x, ScreenCenter(TileAt(0).GetNode()).x);
}

TEST_F(TileTest, AnswersInTheFrameOfThePress) {
  StartMatch(Levels::kPlain);
  Press(TileAt(0).GetNode());
  // No time is stepped between the press and this check, so the shrink has to come from the press
  // itself and not from a later animation frame.
  EXPECT_LT(TileAt(0).GetNode().Find("front")->Scale().x, 1);
  Release();
  EXPECT_EQ(TileAt(0).GetNode().Find("front")->Scale().x, 1);
  EXPECT_TRUE(TileAt(0).IsSelected());
}

TEST_F(TileTest, AnOpponentsLockedTileShakesAndStays) {
  StoreMatch(Levels::kPlain).Board[0] = {'t', 2, 2, 0, CellType::Captured};
  OpenStoredMatch();
  TapTile(0);
  // Samples the shake while the tile is still pushed left; by the next player turn it must be back
  // at exactly 0.
  RunSeconds(0.04);
  EXPECT_LT(TileAt(0).GetNode().AnchoredPosition().x, -1);
  WaitForPlayerTurn();
  EXPECT_EQ(TileAt(0).GetNode().AnchoredPosition().x, 0);
  EXPECT_FALSE(TileAt(0).IsSelected());
}

TEST_F(TileTest, APlayedWordFlipsInTurnAndHoldsTheBoardUntilItIsHome) {
  StartMatch(Levels::kPlain);
  TapWord("those");
  TapSubmit();
  // At 0.8 s tile 0 has turned and tile 9 has not. At 1.7 s tile 9 has turned too but the board
  // lock is still held, and at 1.9 s it is released.
  RunSeconds(0.8);
  EXPECT_TRUE(Looks(0, "player_owned"));
  EXPECT_TRUE(Looks(9, "neutral"));
  RunSeconds(0.9);
  EXPECT_TRUE(Looks(9, "player_owned"));
  EXPECT_TRUE(CurrentMatch().GameUiLocker()->IsLockActive(game::GameUiLockType::BoardAnimation));
  RunSeconds(0.2);
  EXPECT_FALSE(CurrentMatch().GameUiLocker()->IsLockActive(game::GameUiLockType::BoardAnimation));
}

TEST_F(TileTest, UnderTheOldRulesPointsFlyForOrAgainstTheOwner) {
  Launch("1.1.9");
  std::vector<game::CellData>& board = StoreMatch("hand" + std::string(16, 'e') + ",,,60,0,1").Board;
  board[1] = {'a', 1, 2};
  board[2] = {'n', 1, 1};
  board[3] = {'d', 2, 1};
  OpenStoredMatch();
  WaitForPlayerTurn();
  TapWord("hand");
  TapSubmit();
  // One case for each tile of "hand": neutral gives 3, the player's protected tile 0, the player's
  // unprotected tile 1, and the opponent's tile takes 2 from counter 2. The labels are read
  // straight after the submit, while they still hang on their tiles.
  const std::pair<const char*, int> expected[] = {{"+3", 1}, {"+0", 1}, {"+1", 1}, {"-2", 2}};
  for (int i = 0; const auto& [text, counter] : expected) {
    const auto label = TileAt(i++).GetNode().GetComponentInChildren<CellPoints>();
    EXPECT_EQ(label->Text().Text(), text);
    EXPECT_EQ(label->FlyPlayerId(), counter) << text;
  }
}

TEST_F(TileTest, AHiddenTileCountsDownAndShowsItsLetterOnTheStatedMove) {
  StartMatch("thompandlescurbgewayfiksl,22,3,60,3,0");
  TapTile(22);
  EXPECT_FALSE(TileAt(22).IsSelected());
  EXPECT_EQ(TextOn(22), "3");
  PlayWord("hand");
  // One played word takes the countdown from 3 to 1, since the opponent's answer counts as a move
  // as well.
  EXPECT_EQ(TextOn(22), "1");

  // Tapped and submitted by hand instead of through PlayWord, so that the short-lived "0" can be
  // caught before the letter, K at position 22, turns up.
  TapWord(FindWord(Skill::Weak));
  TapSubmit();
  RunUntil([] { return TextOn(22) == "0"; });
  EXPECT_TRUE(Looks(22, "hidden"));
  RunUntil([] { return Looks(22, "neutral"); }, 1.5);
  EXPECT_EQ(TextOn(22), "K");
  EXPECT_FALSE(TileAt(22).RevealView());
}

TEST_F(TileTest, ASecondMatchReusesTheTilesWhateverTheyWereDoing) {
  StartMatch("thompandlescurbgewayfiksl,22,1,60,3,1");
  const std::set<const Cell*> tiles = AllTiles();
  TapWord("hand");
  TapSubmit();
  // Stops while the played word is still being animated, so the next match takes over tiles in
  // mid-flight.
  RunSeconds(0.72);

  StartMatch(Levels::kPlain);
  EXPECT_EQ(AllTiles(), tiles);
  EXPECT_FALSE(CurrentField().GetNode().GetComponentInChildren<CellPoints>());
  EXPECT_FALSE(CurrentField().GetNode().GetComponentInChildren<LetterRevealView>());
  for (int i = 0; i < 25; ++i) {
    EXPECT_TRUE(Looks(i, "neutral"));
    EXPECT_EQ(TileAt(i).GetNode().Find("front/face")->Scale(), engine::Vec2::Uniform(1));
    EXPECT_EQ(TileAt(i).GetNode().Find("front")->AnchoredPosition(), engine::Vec2{});
  }

  // Leaving with a tile held: neither the long press nor the release may reach the next match.
  Press(TileAt(0).GetNode());
  StartMatch(Levels::kPlain);
  // The pointer is still down from the previous match while this second passes, long enough for a
  // long press to fire if it were still pending.
  RunSeconds(1);
  Release();
  for (int i = 0; i < 25; ++i) EXPECT_FALSE(TileAt(i).IsDragged() || TileAt(i).IsSelected());
  PlayWord("hand");
}

TEST_F(TileTest, TheTilesOutliveTheirScene) {
  engine::Scenes& scenes = engine::System<engine::Scenes>();
  const base::Ref<engine::Template> empty = &engine::Resources::Require<engine::Template>("game_screen/tiles/slot");
  // Any scene name yields the same small template, so loading "second" replaces the scene that
  // holds the board without needing real scene assets.
  scenes.SetSource([empty](const std::string&) { return empty; });
  scenes.Load("first");
  StartMatch(Levels::kPlain);
  const std::set<const Cell*> tiles = AllTiles();
  TapTile(0);
  scenes.Load("second");
  RunSeconds(1);
  EXPECT_FALSE(engine::FindInScene<Board>());
  EXPECT_EQ(AllTiles(), tiles);
}

}  // namespace
}  // namespace tessaly::test
