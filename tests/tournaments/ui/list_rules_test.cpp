#include <gtest/gtest.h>

#include "tournaments/ui/leaderboard_rows_order.h"
#include "tournaments/ui/name_truncation.h"
#include "tournaments/ui/ranks_info.h"
#include "tournaments/ui/recycled_list_geometry.h"
#include "ui/recycler/cell_offsets.h"

namespace tessaly::tournaments {
namespace {

TEST(EntryReplacementTest, RisingEntrySlidesTheRowsBetweenDownAndLeavesItsOwn) {
  EntryReplacement rising{.from = 5, .to = 2, .animated = 20, .running = true};
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(rising.Shift(i, 50), i >= 2 && i <= 4 ? -30 : 0) << i;

  EntryReplacement falling{.from = 2, .to = 5, .animated = 20, .running = true};
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(falling.Shift(i, 50), i >= 3 && i <= 5 ? 30 : 0) << i;

  rising.running = false;
  EXPECT_FLOAT_EQ(rising.Shift(3, 50), 0);
}

// The live rows are those in view and 5 units beyond each edge, the span reaching as far as the rows that a change of
// place slides in, as the list's scroll view finds them among its cells.
TEST(LiveRowsTest, AreTheRowsInViewAndFiveUnitsBeyondAndThoseSlidingIn) {
  struct Case {
    const char* name;
    int count;
    float position;
    EntryReplacement replacement;
    int first, last;
  };
  const EntryReplacement rising{.from = 5, .to = 2, .animated = 60, .running = true};
  const EntryReplacement falling{.from = 2, .to = 5, .animated = 60, .running = true};
  // Rows of 100 in a viewport of 450.
  const Case cases[] = {
      {"AtTwoHundredThirty", 50, 230, {}, 2, 6},
      {"AtTheTop", 50, 0, {}, 0, 4},
      {"RowTwoEndsFourUnitsAboveTheView", 50, 304, {}, 2, 7},
      {"RowTwoEndsFiveUnitsAboveTheView", 50, 305, {}, 3, 7},
      {"RowSevenStartsFiveUnitsBelowTheView", 50, 245, {}, 2, 7},
      {"RowSevenStartsSixUnitsBelowTheView", 50, 244, {}, 2, 6},
      {"PulledPastTheTop", 50, -60, {}, 0, 4},
      {"AtTheEnd", 10, 600, {}, 5, 9},
      {"NoRows", 0, 0, {}, 0, -1},
      {"RisingTheSpanReachesUpToTheRowsSlidingDown", 50, 230, rising, 1, 6},
      {"FallingTheSpanReachesDownToTheRowsSlidingUp", 50, 230, falling, 2, 7},
      {"RisingKeepsTheRowsAtTheBottomEdge", 50, 250, rising, 2, 7},
      {"FallingKeepsTheRowsAtTheTopEdge", 50, 296, falling, 2, 7},
      {"AnEndedSlideMovesNothing", 50, 230, {.from = 5, .to = 2, .animated = 60}, 2, 6},
  };
  for (const Case& c : cases) {
    const ui::CellOffsets rows(std::vector<float>(c.count, 100), 0, 0, 0);
    const auto [from, to] = LiveRowsSpan(c.position, 450, c.replacement, 100);
    EXPECT_EQ(rows.Overlapping(from, to), std::pair(c.first, c.last)) << c.name;
  }
}

// Centring moves the list by whole rows: the row that many places above the centred one comes to the top.
TEST(RowsGeometryTest, CentringShowsTheRowWholeRowsAboveAtTheTop) {
  struct Case {
    const char* name;
    RowsGeometry rows;
    int index;
    int shift;
    float position;
    float middle;
  };
  // Rows of 100 in a viewport of 450 over 50 rows: two fit above the middle.
  const RowsGeometry hundreds{.count = 50, .itemHeight = 100, .viewportHeight = 450, .scrollSize = 4550};
  // The shipped board: rows of 56 from 4 below the content's top, in a viewport of 407 (three above the middle).
  const RowsGeometry shipped{
      .count = 50, .itemHeight = 56, .viewportHeight = 407, .firstRowStart = 4, .scrollSize = 4 + 56 * 50 + 16 - 407};
  const Case cases[] = {
      {"RowTenOfHundreds", hundreds, 10, 2, 800, -250},
      {"TheFirstRowsStayAtTheTop", hundreds, 1, 2, 0, -150},
      {"TheShiftedRowIsTheFirst", hundreds, 2, 2, 0, -250},
      {"TheLastRowsStopAtTheEnd", hundreds, 49, 2, 4550, -400},
      {"AnIndexPastTheEndIsTheLastRow", hundreds, 60, 2, 4550, -400},
      {"AViewportUnderTwoRowsPutsTheRowAtTheTop",
       {.count = 50, .itemHeight = 100, .viewportHeight = 150, .scrollSize = 4850},
       10,
       0,
       1000,
       -50},
      {"ShippedRowTen", shipped, 10, 3, 392, -200},
      {"ShippedRowTwenty", shipped, 20, 3, 952, -200},
      {"ShippedRowThirty", shipped, 30, 3, 1512, -200},
      {"NoRows", {.itemHeight = 56, .viewportHeight = 407}, 3, 3, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.rows.EntriesShiftToCenter(), c.shift) << c.name;
    EXPECT_FLOAT_EQ(c.rows.CenteredPosition(c.index), c.position) << c.name;
    EXPECT_FLOAT_EQ(c.rows.CenteredRowMiddle(c.index), c.middle) << c.name;
  }
}

LeaderboardViewRows Rows(int count, int player) {
  LeaderboardViewRows rows;
  for (int i = 0; i < count; ++i) {
    auto row = std::make_shared<TournamentsResponseTournamentLeaderboardData>();
    row->U = "u" + std::to_string(i);
    row->P = i == player;
    rows.emplace_back(row, false).Pos = i;
  }
  return rows;
}

std::string Names(const LeaderboardViewRows& rows) {
  std::string names;
  for (const auto& row : rows) names += row.Name() + ":" + std::to_string(row.Pos) + " ";
  return names;
}

TEST(LeaderboardRowsOrderTest, ShowAsSeenPutsThePlayerBackAtTheSeenPlace) {
  LeaderboardViewRows rows = Rows(5, 1);
  EXPECT_EQ(ShowAsSeen(rows, 3, 1), 3);
  EXPECT_EQ(Names(rows), "u0:0 u2:1 u3:2 u1:3 u4:4 ");

  MoveRow(rows, 3, 1);
  EXPECT_EQ(Names(rows), "u0:0 u1:3 u2:1 u3:2 u4:4 ");
  Renumber(rows, 3, 1);
  EXPECT_EQ(Names(rows), "u0:0 u1:1 u2:2 u3:3 u4:4 ");
}

TEST(LeaderboardRowsOrderTest, TheRowsAPlayerPassesShowThePlacesTheyMoveTo) {
  // Rising from index 3 to 1 in the seen order: the player shows 1, the two passed show 2 and 3.
  LeaderboardViewRows rising = Rows(5, 3);
  RenumberDisplaced(rising, 3, 1);
  EXPECT_EQ(Names(rising), "u0:0 u1:2 u2:3 u3:1 u4:4 ");
  // Falling from 1 to 3.
  LeaderboardViewRows falling = Rows(5, 1);
  RenumberDisplaced(falling, 1, 3);
  EXPECT_EQ(Names(falling), "u0:0 u1:3 u2:1 u3:2 u4:4 ");
  LeaderboardViewRows outside = Rows(3, 0);
  RenumberDisplaced(outside, 0, 7);
  EXPECT_EQ(Names(outside), "u0:0 u1:1 u2:2 ") << "a place outside the rows changes nothing";
}

TEST(LeaderboardRowsOrderTest, NoPlayerRowOrNoSeenPlaceKeepsTheOrder) {
  struct Case {
    int oldRank, newRank, shown;
  };
  for (const Case c : {Case{-1, 2, 2}, Case{2, 2, 2}, Case{3, -1, -1}, Case{9, 1, 1}, Case{-1, -1, -1}}) {
    LeaderboardViewRows rows = Rows(5, c.newRank);
    EXPECT_EQ(ShowAsSeen(rows, c.oldRank, c.newRank), c.shown) << c.oldRank << " " << c.newRank;
    EXPECT_EQ(Names(rows), "u0:0 u1:1 u2:2 u3:3 u4:4 ");
  }
  LeaderboardViewRows rows = Rows(3, 0);
  MoveRow(rows, -1, 2);
  MoveRow(rows, 0, 3);
  Renumber(rows, -5, 9);
  EXPECT_EQ(Names(rows), "u0:0 u1:1 u2:2 ");
}

TEST(NameTruncationTest, CutsWholeCharactersSoThatNameAndPostfixFit) {
  const CharacterAdvance tenEach = [](char32_t) { return 10; };
  EXPECT_EQ(TrunkedText("Anna", "...", 40, tenEach), "Anna");
  // "..." is 30 wide: with 100, the seventh letter reaches it.
  EXPECT_EQ(TrunkedText("Maximiliane", "...", 100, tenEach), "Maximi...");
  EXPECT_EQ(TextWidth("", tenEach), 0);

  // Two-byte and four-byte characters are one advance each, and are never split.
  EXPECT_EQ(TrunkedText("Zoë Ångström", "...", 100, tenEach), "Zoë Ån...");
  EXPECT_EQ(TrunkedText("محمد عبد الله", "...", 80, tenEach), "محمد...");
  EXPECT_EQ(TrunkedText("🦊🦊🦊🦊🦊🦊", "…", 40, tenEach), "🦊🦊…");
  EXPECT_EQ(TextWidth("🦊ë", tenEach), 20);

  // A postfix as wide as the space leaves it alone after the name.
  EXPECT_EQ(TrunkedText("Anna", "...", 30, tenEach), "...");
}

TEST(RanksInfoTest, EachTrophyGivesItsPictureUpToItsLowestPlace) {
  const std::vector<RankInfo> pictures = {
      {.type = TrophyType::Bronze}, {.type = TrophyType::Gold}, {.type = TrophyType::Silver}};
  const auto places =
      CreateRanksInfo({{TrophyType::Gold, 1}, {TrophyType::Silver, 3}, {TrophyType::Bronze, 10}}, pictures);
  ASSERT_EQ(places.size(), 10u);
  EXPECT_EQ(places[0].type, TrophyType::Gold);
  EXPECT_EQ(places[1].type, TrophyType::Silver);
  EXPECT_EQ(places[2].type, TrophyType::Silver);
  EXPECT_EQ(places[3].type, TrophyType::Bronze);
  EXPECT_EQ(places[9].type, TrophyType::Bronze);

  // A trophy without a picture is skipped: the next kind takes its places.
  const auto withoutSilver =
      CreateRanksInfo({{TrophyType::Gold, 1}, {TrophyType::Copper, 3}, {TrophyType::Bronze, 4}}, pictures);
  ASSERT_EQ(withoutSilver.size(), 4u);
  EXPECT_EQ(withoutSilver[1].type, TrophyType::Bronze);
  EXPECT_TRUE(CreateRanksInfo({}, pictures).empty());
}

}  // namespace
}  // namespace tessaly::tournaments
