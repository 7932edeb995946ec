/*
 * Checks each shipped balance as a whole ladder of levels. One test reads the level data alone for
 * its length, the order in which new ideas appear and repeated boards; the other launches the game
 * at the balance's install version and has SelfPlay finish the levels one after another.
 */
#include <set>

#include "game/rules/game_constants.h"
#include "support/game/game_test.h"
#include "support/level_tools/self_play.h"
#include "support/level_tools/shipped_balances.h"

namespace tessaly::level_tools {
namespace {

using namespace test;
using game::GeneratedLevelData;
using game::WinCondition;

class Ladder : public GameTest, public testing::WithParamInterface<ShippedBalance> {};

TEST_P(Ladder, StartsPlainlyShowsEveryIdeaEarlyAndRepeatsNoBoard) {
  const auto levels = GetParam().Levels();
  EXPECT_GE(levels.size(), GetParam().id == 3 ? 300 : game::GameConstants::LoopLevelId + 1);

  // Gives the index of the first match, or the number of levels if there is none, so a missing
  // idea fails the limit of 11 and an absent goal equals the size.
  const auto first = [&](auto hasIdea) { return std::ranges::find_if(levels, hasIdea) - levels.begin(); };
  const auto firstWith = [&](WinCondition goal) {
    return first([&](const GeneratedLevelData& level) { return level.WinCondition == goal; });
  };
  const std::set introductions = {first(&GeneratedLevelData::PointsEnabled),
                                  first([](const GeneratedLevelData& level) { return !level.LetterRevealIds.empty(); }),
                                  firstWith(WinCondition::Turns), firstWith(WinCondition::NeutralTiles)};
  EXPECT_THAT(introductions, testing::SizeIs(4)) << "one at a time";
  EXPECT_THAT(introductions, testing::Each(testing::AllOf(testing::Ge(3), testing::Le(11))));
  const auto otherRules = GetParam().HasNewRules() ? WinCondition::Default : WinCondition::DefaultConstantCaptured;
  EXPECT_EQ(firstWith(otherRules), std::ssize(levels));

  std::set<std::string> boards;
  // A copy, because its letters are sorted here: two boards with the same letters in another order
  // count as the same board.
  for (GeneratedLevelData level : levels) {
    std::ranges::sort(level.Level);
    EXPECT_TRUE(boards.insert(level.Level).second) << level.Level;
  }
}

TEST_P(Ladder, EveryLevelIsPlayedToItsEndByBotAndHint) {
  Launch(GetParam().InstallVersion());
  const auto levels = GetParam().Levels();
  for (int index = 0; index < std::ssize(levels); ++index) {
    EXPECT_TRUE(SelfPlay(levels[index], index, SimulatedPlayer::Hint).winner) << levels[index].ToCsv();
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Ladder, testing::ValuesIn(kShippedBalances),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tessaly::level_tools
