/*
 * Covers three small pieces of match logic without starting the game: how a played tile changes
 * owner and protection, how the locker turns single tile locks into events for the interface, and
 * how version strings are parsed and ordered. Each test builds its own objects, so no state passes
 * between them.
 */
#include <gmock/gmock.h>

#include "game/board/tile_state.h"
#include "game/match/game_ui_locker.h"
#include "game/rules/version.h"

namespace tessaly::game {
namespace {

TEST(TileState, FollowsTheCaptureRuleOfItsRuleSet) {
  using enum CellType;
  struct Case {
    bool isNewRules;
    CellData before;
    CellData after;
  };
  // Player 1 plays each tile once. Under the new rules an own tile becomes Captured and then no
  // longer changes, while an opponent's uncaptured tile turns neutral. Under the old rules
  // protection moves one step at a time: an opponent's 2 drops to 1, and a 1 drops to neutral.
  const Case playedByHuman[] = {
      {true, {u'a', 0, 0}, {u'a', 1, 1}},
      {true, {u'a', 1, 1}, {u'a', 1, 2, 0, Captured}},
      {true, {u'a', 2, 1}, {u'a', 0, 0}},
      {true, {u'a', 1, 2, 0, Captured}, {u'a', 1, 2, 0, Captured}},
      {true, {u'a', 2, 2, 0, Captured}, {u'a', 2, 2, 0, Captured}},
      {false, {u'a', 0, 2}, {u'a', 1, 1}},
      {false, {u'a', 1, 1}, {u'a', 1, 2}},
      {false, {u'a', 1, 2}, {u'a', 1, 2}},
      {false, {u'a', 2, 2}, {u'a', 2, 1}},
      {false, {u'a', 2, 1}, {u'a', 0, 0}},
  };
  for (const auto& [isNewRules, before, after] : playedByHuman) {
    TileState tile(before, 1, isNewRules);
    tile.UpdateProtection(1);
    EXPECT_EQ(tile.ToDto().ToString(), after.ToString()) << isNewRules << " " << before.ToString();
  }
}

TEST(TileState, AHiddenTileLoadsNeutralAndShowsAfterItsRounds) {
  // With no rounds left to wait, the tile loads as a plain one, and the stored owner and
  // protection are dropped.
  EXPECT_EQ(TileState({u'a', 2, 1, 0, CellType::LetterReveal}, 1, true).ToDto(), CellData{u'a'});

  // Two rounds are left: the first call counts down, the second uncovers the tile, and later calls
  // find nothing to do.
  TileState tile({u'a', 2, 1, 2, CellType::LetterReveal}, 1, true);
  EXPECT_FALSE(tile.BelongsToPlayer());
  EXPECT_EQ(tile.LetterRevealLogic(), RevealStep::Ticked);
  EXPECT_FALSE(tile.IsPlayable(1));
  EXPECT_EQ(tile.LetterRevealLogic(), RevealStep::Uncovered);
  EXPECT_TRUE(tile.IsPlayable(1));
  EXPECT_EQ(tile.LetterRevealLogic(), RevealStep::None);
}

TEST(GameUiLocker, LocksAreSetsAndLastUntilTheLastTileLetsGo) {
  GameUiLocker locker;
  std::vector<bool> ui, buttons;
  locker.BlockUi.Subscribe([&](bool isBlocked) { ui.push_back(isBlocked); });
  locker.BlockButtons.Subscribe([&](bool isBlocked) { buttons.push_back(isBlocked); });
  const int tiles[2]{};
  // The first tile locks twice but is released once below. Locks are kept by address as a set, so
  // a counter in their place would never reach zero here.
  for (const int* tile : {tiles, tiles, tiles + 1}) {
    locker.AddBoardAnimationLock(tile);
    locker.AddFlyLock(tile);
  }
  for (const int& tile : tiles) {
    EXPECT_TRUE(locker.AnyLockActive() && locker.AnyFlyLockActive());
    locker.RemoveBoardAnimationLock(&tile);
    locker.RemoveFlyLock(&tile);
  }
  // Each added lock announces true, even the repeated one; false comes once, when the last tile
  // lets go.
  EXPECT_THAT(ui, testing::ElementsAre(true, true, true, false));
  EXPECT_EQ(buttons, ui);
}

TEST(Version, ComparesPartsAsNumbers) {
  // A missing part sorts before a zero, so 1.2 is less than 1.2.0, and 10 is greater than 2
  // because parts are compared as numbers and not as text.
  const char* ascending[] = {"1.1.9", "1.2", "1.2.0", "1.2.0.0", "1.10.0"};
  for (int i = 1; i < std::ssize(ascending); ++i)
    EXPECT_LT(Version::Parse(ascending[i - 1]).value(), Version::Parse(ascending[i]).value());
  // Two to four parts are accepted, and each has to be a plain number without a sign.
  for (const char* text : {"", "1", "1.x", "1.2.", "1.-2", "1.2.3.4.5"}) EXPECT_FALSE(Version::Parse(text)) << text;
}

}  // namespace

}  // namespace tessaly::game
