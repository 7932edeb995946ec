#include <gtest/gtest.h>

#include "tournaments/ui/leaderboard_rows_order.h"
#include "tournaments/ui/name_truncation.h"
#include "tournaments/ui/ranks_info.h"
#include "tournaments/ui/recycled_list_geometry.h"

namespace tessaly::tournaments {
namespace {

TEST(RecycledListGeometryTest, NormalizedPositionIsClampedAndAShortListStaysAtTheTop) {
  const RecycledListGeometry longList{.itemHeight = 50, .count = 100, .viewportHeight = 400};
  EXPECT_FLOAT_EQ(longList.ContentHeight(), 5008);
  EXPECT_FLOAT_EQ(longList.NormalizedPosForIndex(0), 1);
  EXPECT_FLOAT_EQ(longList.NormalizedPosForIndex(-3), 1);
  EXPECT_FLOAT_EQ(longList.NormalizedPosForIndex(46), 1 - 2300.f / 4608);
  EXPECT_FLOAT_EQ(longList.NormalizedPosForIndex(99), 0);
  // Centring on the first rows asks for a negative index, which stays at the top.
  EXPECT_FLOAT_EQ(longList.NormalizedPosForIndex(0 - longList.EntriesShiftToCenter()), 1);
  EXPECT_EQ(longList.EntriesShiftToCenter(), 4);

  // Content exactly as tall as the viewport, or shorter: nothing to divide by, the top.
  for (const int count : {0, 1, 3}) {
    const RecycledListGeometry shortList{.itemHeight = 50, .count = count, .viewportHeight = 400};
    EXPECT_FLOAT_EQ(shortList.NormalizedPosForIndex(count - 1), 1) << count;
  }
  const RecycledListGeometry exact{.itemHeight = 49, .count = 8, .viewportHeight = 400};
  EXPECT_FLOAT_EQ(exact.NormalizedPosForIndex(7), 1);
}

TEST(RecycledListGeometryTest, EmptyListHasNoRowsAndOnlyTheFoot) {
  const RecycledListGeometry empty{.itemHeight = 50, .count = 0, .viewportHeight = 400};
  EXPECT_FLOAT_EQ(empty.ContentHeight(), 8);
  EXPECT_EQ(empty.VisibleRange(0), std::make_pair(-1, -1));
}

TEST(RecycledListGeometryTest, VisibleRangeKeepsTheMarginsAndStaysInsideTheRows) {
  const RecycledListGeometry list{.itemHeight = 50, .count = 100, .viewportHeight = 400};
  EXPECT_EQ(list.VisibleRange(0), std::make_pair(0, 8));
  EXPECT_EQ(list.VisibleRange(50), std::make_pair(0, 9));
  EXPECT_EQ(list.VisibleRange(56), std::make_pair(1, 9));
  EXPECT_EQ(list.VisibleRange(100000), std::make_pair(99, 99));
  EXPECT_EQ(list.VisibleRange(-200), std::make_pair(0, 8));
  EXPECT_FLOAT_EQ(list.AnchoredOyPositionForIndex(120), -4950);
  EXPECT_FLOAT_EQ(list.ParentAnchoredOyPositionForIndex(-2), 0);
  EXPECT_FLOAT_EQ(list.ParentAnchoredOyPositionForIndex(99), -4600);
}

TEST(EntryReplacementTest, RisingEntrySlidesTheRowsBetweenDownAndLeavesItsOwn) {
  EntryReplacement rising{.from = 5, .to = 2, .animated = 20, .running = true};
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(rising.Shift(i, 50), i >= 2 && i <= 4 ? -30 : 0) << i;
  EXPECT_FLOAT_EQ(rising.ContentPosition(100, 50), 70);

  EntryReplacement falling{.from = 2, .to = 5, .animated = 20, .running = true};
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(falling.Shift(i, 50), i >= 3 && i <= 5 ? 30 : 0) << i;
  EXPECT_FLOAT_EQ(falling.ContentPosition(100, 50), 130);

  rising.running = false;
  EXPECT_FLOAT_EQ(rising.Shift(3, 50), 0);
  EXPECT_FLOAT_EQ(rising.ContentPosition(100, 50), 100);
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
