#include "support/faults/fault_test.h"

namespace tessaly::test {
namespace {

using game_screen::WinStatus;

// The proofs are only as good as their player: a level that ends in any way must lead it on to the next match, or a
// lost level reads as a game that is stuck.
class FaultPlayer : public FaultTest, public testing::WithParamInterface<WinStatus> {};

TEST_P(FaultPlayer, GoesOnFromTheResultToTheNextMatch) {
  BootToMenu(7);
  FinishLevel(GetParam());
  const Standing finished = Standing::Read();
  ASSERT_EQ(finished.round, 0);

  PlayUntil([] { return ActiveScreen() == "game_screen" && Standing::Read().round > 0; });
  const Standing next = Standing::Read();
  EXPECT_EQ(next.finished, finished.finished);
  EXPECT_EQ(next.levelId, finished.levelId);
  EXPECT_EQ(FindLoss(finished, next), "") << finished << '\n' << next;
}

INSTANTIATE_TEST_SUITE_P(EachResult, FaultPlayer, testing::Values(WinStatus::Lose, WinStatus::Tie, WinStatus::Win),
                         [](const auto& info) { return std::string(base::EnumName(info.param)); });

}  // namespace
}  // namespace tessaly::test
