// The tournament model as a function of its records and the server clock, without the module root.

#include "platform/analytics/zorvane_analytics.h"
#include "support/tournaments/tournaments_test.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/i_tournaments_ui_controller.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_stats_events_controller.h"

namespace tessaly::tournaments::test {
namespace {

// Builds the model on file storage, the real clock and the real stats controller, with a UI
// controller that stands for no UI. Tests alter a record and pass it in again, which plays the
// part of the next server reply.
class TournamentModelTest : public tessaly::test::StorageTest {
 protected:
  TournamentModelTest() {
    _services = {.localStorage = SharedStorage(),
                 .clock = std::make_shared<TimeStampController>(),
                 .stats = std::make_shared<TournamentsStatsEventsController>(),
                 .uiController = std::make_shared<NoTournamentsUiController>()};
    // The callbacks append to the fixture's own lists, so a test can check both what was reported
    // and how many times.
    _services.stats->Initialize([this](const std::string& id) { participants.push_back(id); },
                                [this](const std::string&, int rank) { finishedRanks.push_back(rank); });
  }

  // Start and end times are placed relative to the device's clock, so the tests do not depend on
  // the day they run.
  static std::int64_t Now() { return TimeStampController::DeviceNow(); }

  // The constructor gets the record wrapped in a reply, but this alone does not settle the state:
  // a test has to call an update before the state or boards mean anything.
  std::unique_ptr<TournamentEvent> Make(const TournamentRecord& record) {
    return std::make_unique<TournamentEvent>(*ReplyWith(record), _services);
  }

  // Ids of tournaments reported as joined, in the order of the reports.
  std::vector<std::string> participants;
  // Places reported for finished tournaments, counted from 0.
  std::vector<int> finishedRanks;
  // Declared after the two lists, so it is destroyed before them and the callbacks it holds do not
  // outlive what they write to.
  TournamentModelServices _services;
};

TEST_F(TournamentModelTest, StateFollowsTheServerClockAtItsBounds) {
  const std::int64_t now = Now();
  // The running time leaves out both of its ends. With now at 1000, a start of 1000 is still
  // pending, 999 to 1100 is active, and an end of 1000 is already finished.
  const std::pair<TournamentRecord, TournamentState> cases[] = {
      {MakeTournament("at-start", now, now + 100), TournamentState::Pending},
      {MakeTournament("running", now - 1, now + 100), TournamentState::Active},
      {MakeTournament("at-end", now - 100, now), TournamentState::Finished},
  };
  for (const auto& [record, state] : cases) {
    auto tournament = Make(record);
    EXPECT_EQ(tournament->State(), TournamentState::Pending) << "until the first update";
    // The state is worked out during an update and kept until the next one, which is why it is
    // checked once before this call and once after.
    tournament->UpdateWithResponse(record.get(), true);
    EXPECT_EQ(tournament->State(), state) << record->Uuid;
  }
}

TEST_F(TournamentModelTest, CalibrationIsShownOnlyAfterAnUpdateOfARunningTournament) {
  // The last argument is the number of games left to calibrate. The first update copies it into
  // InitialGamesToCalibrate.
  const auto record = MakeTournament("tn-1", Now() - 10, Now() + 100, 3);
  auto tournament = Make(record);
  tournament->UpdateWithResponse(record.get(), true);
  EXPECT_FALSE(tournament->Data().NeedShowCalibration()) << "the first reply finds the state still pending";
  EXPECT_EQ(tournament->Data().Progress().InitialGamesToCalibrate, 3);

  // Playing while calibrating only marks the boards as old.
  tournament->AddPendingScore(1);
  EXPECT_TRUE(tournament->WaitingForUpdate());
  // The point added while calibrating does not reach the local total, unlike in the leaderboard
  // test, where pending points count at once.
  EXPECT_EQ(tournament->LocalTotalScore(), 0);

  // One of the three games has been played. The second update finds the state already active and
  // so shows calibration, while the initial count stays 3 and does not follow GamesLeft down to 2.
  record->GamesLeft = 2;
  tournament->UpdateWithResponse(record.get(), true);
  EXPECT_TRUE(tournament->Data().NeedShowCalibration());
  EXPECT_EQ(tournament->Data().Progress().InitialGamesToCalibrate, 3);
}

TEST_F(TournamentModelTest, LeaderboardsRanksAndTheirChanges) {
  const auto record = MakeTournament("tn-1", Now() - 10, Now() + 100);
  // This flag brings the second board: index 0 ranks by total score, index 1 by best score.
  record->Info()->HasMaxScore = true;
  // Totals of 5, 2 and 1 put the player at rank 1, counted from 0. The best scores are equal, so
  // the times 5, 10 and 20 order that board b, a, me and put the player at rank 2.
  record->Scores = {MakeRow("a", false, 5, 10), MakeRow("me", true, 2, 20), MakeRow("b", false, 1, 5)};
  auto tournament = Make(record);
  tournament->UpdateWithResponse(record.get(), true);
  ASSERT_EQ(tournament->Leaderboards().size(), 2u);
  EXPECT_EQ(tournament->GetPlayerRank(0), 1);
  EXPECT_EQ(tournament->GetPlayerScore(0), 2);
  // The first set of rows has no earlier rank to compare with, so the change is 0.
  EXPECT_EQ(tournament->GetRankDelta(0), 0);
  // Equal best scores: the earlier time first.
  EXPECT_EQ(tournament->GetPlayerRank(1), 2);
  EXPECT_EQ(participants, std::vector<std::string>{"tn-1"});

  // The server's total of 2 and the pending 3 make a local total of 5 before any reply confirms
  // it.
  tournament->AddPendingScore(3);
  EXPECT_EQ(tournament->LocalTotalScore(), 5);
  record->Scores = {MakeRow("a", false, 5, 10), MakeRow("me", true, 6, 30), MakeRow("b", false, 1, 5)};
  tournament->UpdateWithResponse(record.get(), true);
  EXPECT_EQ(tournament->GetPlayerRank(0), 0);
  // A climb counts as positive: from rank 1 to rank 0 gives 1.
  EXPECT_EQ(tournament->GetRankDelta(0), 1);
  // The pending 3 is dropped when new rows arrive. Keeping it would count those points twice and
  // give 9.
  EXPECT_EQ(tournament->LocalTotalScore(), 6) << "the server's rows replace the pending score";
  EXPECT_EQ(participants.size(), 1u) << "once a tournament";

  // A reply without rows keeps the boards.
  record->Scores.clear();
  tournament->UpdateWithResponse(record.get(), false);
  EXPECT_EQ(tournament->GetPlayerRank(0), 0);
  EXPECT_TRUE(tournament->WaitingForUpdate());
  // There are two boards, so index 5 names none and gives -1 and not a read past the end.
  EXPECT_EQ(tournament->GetPlayerRank(5), -1);
}

// The seen lists were made while there was one board; the best-score board appears later.
TEST_F(TournamentModelTest, ABoardThatAppearsLaterIsReadAndWrittenInRange) {
  const auto record = MakeTournament("tn-1", Now() - 10, Now() + 100);
  record->Scores = {MakeRow("me", true, 2), MakeRow("a", false, 1)};
  auto tournament = Make(record);
  tournament->UpdateWithResponse(record.get(), true);
  // The seen lists are sized by the boards that exist now, which is one. This size is what the
  // later steps go beyond.
  tournament->Data().SetVisitedLeaderboards(true, tournament->Leaderboards().size());
  tournament->OnLeaderboardVisited(0);
  EXPECT_FALSE(tournament->NeedShowBannerBadge());

  // The next update adds the best-score board at index 1, for which the seen lists have no entry
  // yet. The missing entry counts as unseen and brings the badge back.
  record->Info()->HasMaxScore = true;
  tournament->UpdateWithResponse(record.get(), true);
  EXPECT_TRUE(tournament->NeedShowBannerBadge()) << "a board was never seen";
  // Visiting the new board has to lengthen the lists before writing at index 1. The player leads
  // both boards, hence two zeros.
  tournament->OnLeaderboardVisited(1);
  EXPECT_EQ(tournament->Data().Progress().SeenPlayerRanks, (std::vector<std::int32_t>{0, 0}));
  EXPECT_FALSE(tournament->NeedShowBannerBadge());

  // The rival's 3 passes the player's 2, so the player's current rank no longer matches the 0
  // noted as seen, and the badge returns.
  record->Scores = {MakeRow("me", true, 2, 9), MakeRow("a", false, 3)};
  tournament->UpdateWithResponse(record.get(), true);
  EXPECT_TRUE(tournament->NeedShowBannerBadge());
}

TEST_F(TournamentModelTest, AFinishedResultReportsItsPlacesAndKeepsExtremeClaimTimes) {
  const auto record = MakeTournament("tn-1", Now() - 100, Now() - 10);
  record->Info()->HasMaxScore = true;
  record->Status = "finished";
  // A total of 9 leads, so the player is at rank 0 there. On the best-score board the times 1, 1,
  // 1 and 2 all come before the player's 50, which gives rank 4.
  record->Scores = {MakeRow("me", true, 9, 50), MakeRow("a", false, 3, 1), MakeRow("b", false, 2, 1),
                    MakeRow("c", false, 1, 1), MakeRow("d", false, 1, 2)};
  using Achievement = TournamentsResponseTournamentAchievementData;
  // The best-score trophy is listed first on purpose, so the order checked below has to come from
  // sorting. The claim times are the two ends of the 64-bit range and must be held to the
  // calendar's last and first years, not overflow.
  record->Achievements = {
      std::make_shared<Achievement>(Achievement{.Trophy = "t:max",
                                                .Award = 1002,
                                                .Type = "max_score",
                                                .Medal = "silver",
                                                .ClaimedAt = std::numeric_limits<std::int64_t>::max()}),
      std::make_shared<Achievement>(Achievement{.Trophy = "t:total",
                                                .Award = 1001,
                                                .Type = "total_score",
                                                .Medal = "gold",
                                                .ClaimedAt = std::numeric_limits<std::int64_t>::min()}),
  };
  auto tournament = Make(record);
  // A finished result can be the first thing the model hears: no ordinary update comes before it,
  // and the state still goes straight to finished.
  tournament->UpdateWithResponse_Finished(record.get());
  EXPECT_TRUE(tournament->IsFinished());
  EXPECT_EQ(tournament->State(), TournamentState::Finished);
  ASSERT_EQ(tournament->Achievements().size(), 2u);
  EXPECT_EQ(tournament->Achievements()[0].Id, "t:total") << "total-score trophies first";
  EXPECT_EQ(tournament->Achievements()[1].ClaimedDate.Year(), 9999);
  EXPECT_EQ(tournament->Achievements()[0].ClaimedDate.Year(), 1);
  // One report is made, with the place on the total-score board and not the 4 of the best-score
  // board.
  EXPECT_EQ(finishedRanks, std::vector<int>{0});
  EXPECT_EQ(tournament->GetPlayerRank(1), 4) << "every best score is 1, and the player's came last";
}

TEST_F(TournamentModelTest, AnotherTournamentsProgressIsNotCarriedOver) {
  const auto first = MakeTournament("tn-1", Now() - 10, Now() + 100);
  first->Scores = {MakeRow("me", true, 2)};
  {
    // The inner block destroys the first model before another is made, so the banner mark can
    // reach the next one through storage but not through a live object.
    auto tournament = Make(first);
    tournament->UpdateWithResponse(first.get(), true);
    tournament->OnBannerShown();
    EXPECT_TRUE(tournament->Data().IsBannerShown());
  }
  // The progress is written in the background. Without this wait the next model could read the
  // file before the mark is in it.
  Settle();
  auto same = Make(first);
  EXPECT_TRUE(same->Data().IsBannerShown()) << "kept in the file";
  // The stored progress belongs to tn-1. A different id discards it, and the new model starts with
  // its own id and no banner shown.
  auto other = Make(MakeTournament("tn-2", Now() - 10, Now() + 100));
  EXPECT_FALSE(other->Data().IsBannerShown());
  EXPECT_EQ(other->Data().Progress().TournamentId, "tn-2");
}

}  // namespace
}  // namespace tessaly::tournaments::test
