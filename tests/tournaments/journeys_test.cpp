// Whole runs of the module against the loopback backend, on the manual clock.

#include "backend/protocols/tournaments/tournament_schedule.h"
#include "base/files.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/backend/tournaments_backend_controller.h"
#include "tournaments/records/saved_games_provider.h"
#include "tournaments/tournament_event.h"
#include "tournaments_test.h"

namespace tessaly::tournaments::test {
namespace {

constexpr double kDay = 24 * 3600;

class TournamentsJourneysTest : public TournamentsTest {
 protected:
  int Posts() { return backend.CountCalls("/tournaments/2.0"); }

  static int PlayerRows(const LeaderboardData& board) {
    return static_cast<int>(std::ranges::count_if(board.data, &LeaderboardUserData::IsPlayer));
  }
};

TEST_F(TournamentsJourneysTest, CalibrationTakesThreeGamesThenTheLeaderboardHasThePlayer) {
  Start();
  Settle();
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->CalibrationGamesLeft(), 3);
  EXPECT_EQ(Current()->State(), TournamentState::Active);
  EXPECT_FALSE(Current()->HasLeaderboards());

  WinLevel();
  WinLevel();
  EXPECT_EQ(Current()->CalibrationGamesLeft(), 1);
  EXPECT_FALSE(Current()->HasLeaderboards());
  WinLevel();
  EXPECT_EQ(Current()->CalibrationGamesLeft(), 0);
  ASSERT_TRUE(Current()->HasLeaderboards());
  const LeaderboardData& total = Current()->Leaderboards()[0];
  EXPECT_EQ(total.data.size(), 50u);
  EXPECT_EQ(PlayerRows(total), 1);
  EXPECT_EQ(Current()->TotalScore(), 3);
  EXPECT_GE(Current()->GetPlayerRank(0), 0);
  EXPECT_FALSE(Current()->WaitingForUpdate());
  // The calibration passed in a running tournament.
  EXPECT_EQ(ui->popUps, std::vector<TournamentsPopUpType>{TournamentsPopUpType::CalibrationPassed});
}

}  // namespace
}  // namespace tessaly::tournaments::test
