// Whole runs of the module against the loopback backend, on the manual clock.

#include "backend/protocols/tournaments/tournament_schedule.h"
#include "base/files.h"
#include "storage/crypto/gzip_utils.h"
#include "support/tournaments/tournaments_test.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/backend/tournaments_backend_controller.h"
#include "tournaments/records/saved_games_provider.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_event_controller.h"

namespace tessaly::tournaments::test {
namespace {

// Drives the tournaments module through entire sessions and checks both what the player would see
// and what reached the backend. Most tests call Start(), then Settle() so that pending exchanges
// finish, and then read Current(); wins, long sleeps and restarts follow in the order each
// scenario needs. The fixture's helpers read the backend's record of HTTP calls, so a test can
// tell a game sent from one merely stored. The last test leaves the module out and posts to the
// backend directly.
constexpr double kDay = 24 * 3600;

class TournamentsJourneysTest : public TournamentsTest {
 protected:
  int Posts() { return backend.CountCalls("/tournaments/2.0"); }

  // The pointers lead into the backend's own call record and are not copies, so read them before
  // making further calls. Matching the end of the URL leaves out the host and other endpoints,
  // such as the timestamp one.
  std::vector<const engine::HttpCall*> Exchanges() {
    std::vector<const engine::HttpCall*> calls;
    for (std::size_t i = 0; i < backend.Http().Count(); ++i) {
      if (backend.Http().Call(i).url.ends_with("/tournaments/2.0")) calls.push_back(&backend.Http().Call(i));
    }
    return calls;
  }

  /// The games that this run's exchanges carried.
  int GamesSent() {
    int games = 0;
    for (const engine::HttpCall* call : Exchanges()) {
      // Bodies travel gzipped. One that does not unpack or parse adds nothing to the sum, so an
      // expected count above zero also proves that the body was readable.
      const auto body = storage::GZipUtils::DecompressFile(call->body);
      std::shared_ptr<TournamentsRequestData> request;
      if (body && TournamentsSerializerFacade::TryDeserialize(*body, request)) games += std::ssize(request->Games);
    }
    return games;
  }

  // Looked up through Root() on each call, so no reference is held across RestartApp().
  const SavedGamesProvider& Saved() { return Root().BackendController().SavedGames(); }

  // Counts instead of searching, so that a player listed twice is caught as well as one left out.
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
  // Must stop the test on failure, because the next line takes element 0.
  ASSERT_TRUE(Current()->HasLeaderboards());
  const LeaderboardData& total = Current()->Leaderboards()[0];
  // The 50 rows include the player's own, which leaves 49 rivals.
  EXPECT_EQ(total.data.size(), 50u);
  EXPECT_EQ(PlayerRows(total), 1);
  // Calibration games count towards the score: three wins at 1 point each give 3.
  EXPECT_EQ(Current()->TotalScore(), 3);
  EXPECT_GE(Current()->GetPlayerRank(0), 0);
  EXPECT_FALSE(Current()->WaitingForUpdate());
  // The calibration passed in a running tournament.
  EXPECT_EQ(ui->popUps, std::vector<TournamentsPopUpType>{TournamentsPopUpType::CalibrationPassed});
}

TEST_F(TournamentsJourneysTest, AGameWonOfflineIsSentOnceAtTheNextStart) {
  Start();
  Settle();
  backend.SetDown(true);
  WinLevel();
  EXPECT_EQ(Saved().Stored().size(), 1u) << "kept while the backend is down";
  // The count moves only with a reply from the backend, so the unsent win leaves it at 3.
  EXPECT_EQ(Current()->CalibrationGamesLeft(), 3);

  // The restart comes before the backend is back up, so the win can reach it only from storage,
  // not from a retry in the old run.
  RestartApp();
  backend.SetDown(false);
  Start();
  Settle();
  EXPECT_TRUE(Saved().Stored().empty());
  EXPECT_EQ(GamesSent(), 1);
  EXPECT_EQ(Current()->CalibrationGamesLeft(), 2);

  // A second restart shows that the delivered game is gone from storage: sent again, it would make
  // GamesSent() 1 here.
  RestartApp();
  Start();
  Settle();
  EXPECT_EQ(GamesSent(), 0);
  EXPECT_EQ(Current()->CalibrationGamesLeft(), 2);
}

// Without its bundle the tournament stays locked for the run, but the stored reply that the run replayed is still asked
// for afresh, so that the next start replays the server's latest.
TEST_F(TournamentsJourneysTest, ABundleThatDoesNotLoadStillHasTheStoredReplyAskedForAfresh) {
  Start();
  Settle();
  ASSERT_NE(Current(), nullptr);
  RestartApp();
  bundleLoadsFail = true;
  // Taken after the restart and before Start(), so the difference covers this run's exchanges
  // alone.
  const int before = Posts();
  Start();
  Settle();
  EXPECT_EQ(Posts(), before + 1) << "a session exchange";
  EXPECT_FALSE(loader->HasBundleData());
  EXPECT_TRUE(Root().BackendController().StoredResponse()->IsUpdatedFromServer);
}

TEST_F(TournamentsJourneysTest, PastTheEndTheResultBringsItsMedalAndTheNextTournament) {
  Start();
  Settle();
  const std::string first = Current()->Id();
  // More wins than any rival gets, so the total board's gold is the player's.
  for (int i = 0; i < 42; ++i) WinLevel();
  EXPECT_EQ(Current()->TotalScore(), 42);

  // Three days, 259200 seconds, take the clock past the tournament's end. The finished tournament
  // stays current until its pop-up is closed.
  Sleep(3 * kDay);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->Id(), first);
  EXPECT_TRUE(Current()->IsFinished());
  EXPECT_EQ(ui->finishes, 1);
  ASSERT_TRUE(Current()->HasAchievements());
  EXPECT_EQ(Current()->Achievements()[0].Medal, TrophyType::Gold);

  // The finish pop-up shows and closes, as the screens would do it.
  Root().EventController().OnEventEndedPopUpShown();
  // The award is granted when the pop-up is shown, before it closes.
  EXPECT_EQ(awards->granted.front(), first + ":total_score:gold");
  // Closing is what lets the next tournament take over, so Current() here still gives the finished
  // one.
  Root().EventController().OnAwardPopUpClosed(Current());
  Settle();
  ASSERT_NE(Current(), nullptr);
  EXPECT_NE(Current()->Id(), first);
  EXPECT_EQ(Current()->CalibrationGamesLeft(), 3);

  // The next exchange echoes the state of the reply with the result, after which the backend stops sending it.
  Root().BackendController().TrySendRequestToServer(RequestReason::click);
  Settle();
  EXPECT_EQ(Root().BackendController().StoredResponse()->TournamentResult(), nullptr);
  // Still 1: the further exchange does not announce the same finish again.
  EXPECT_EQ(ui->finishes, 1);
}

// Every win scores 1, so a board of best single games would rank every player alike: the server sends it, with its
// trophies, only when its switch asks for it, and then both boards and their trophies reach the player.
class TournamentsBestGameBoard : public TournamentsJourneysTest, public testing::WithParamInterface<bool> {};

TEST_P(TournamentsBestGameBoard, IsServedOnlyWhenTheServerIsAskedForIt) {
  const bool isAsked = GetParam();
  // Written before Start(), so that the first exchange already finds the switch.
  if (isAsked) base::ReplaceFile(backend.DataFolder() / "tournaments" / "failures.txt", "/tournaments/2.0 max_score\n");
  Start();
  Settle();
  const std::string id = Current()->Id();
  for (int i = 0; i < 42; ++i) WinLevel();
  EXPECT_EQ(Current()->HasMaxScoreLeaderboard(), isAsked);
  EXPECT_EQ(Current()->Leaderboards().size(), isAsked ? 2u : 1u);
  EXPECT_EQ(Current()->AvailableTrophies().contains(LeaderboardType::max_score), isAsked);
  EXPECT_TRUE(Current()->AvailableTrophies().contains(LeaderboardType::total_score));

  Sleep(3 * kDay);
  ASSERT_NE(Current(), nullptr);
  ASSERT_EQ(Current()->Id(), id);
  ASSERT_TRUE(Current()->IsFinished());
  std::vector<LeaderboardType> won;
  for (const AchievementInfo& achievement : Current()->Achievements()) won.push_back(achievement.Type);
  ASSERT_FALSE(won.empty());
  EXPECT_EQ(won.front(), LeaderboardType::total_score) << "more wins than any rival";
  // The asked run makes no claim about a max_score medal, since equal scores leave the player's
  // rank there open.
  if (!isAsked) {
    EXPECT_EQ(std::ranges::count(won, LeaderboardType::max_score), 0) << "no medal of a board it lacks";
  }
}

INSTANTIATE_TEST_SUITE_P(ByDefaultOrAsked, TournamentsBestGameBoard, testing::Bool(),
                         [](const auto& info) { return info.param ? "Asked" : "ByDefault"; });

TEST_F(TournamentsJourneysTest, TurnedOffByRemoteConfigurationItSendsNothing) {
  SetRemoteConfig(R"({"tournaments_enabled": 0})");
  Start();
  Settle();
  EXPECT_FALSE(Root().IsEnabled());
  EXPECT_EQ(Root().CurrentTournament(), nullptr);
  // Checked after Settle(), so a request that was merely delayed would show up too.
  EXPECT_EQ(Posts(), 0);
}

TEST_F(TournamentsJourneysTest, AFailureWithABodyIsReportedByTheNextRequest) {
  // "times 1" limits the failure to the first exchange, so the second one succeeds and can be
  // inspected.
  base::ReplaceFile(backend.DataFolder() / "tournaments" / "failures.txt",
                    std::string_view("/tournaments/2.0 status 500 times 1 body Bad: x!\n"));
  int failures = 0;
  Start();
  // Subscribed between Start() and Settle(), in time for the failure that Settle() delivers.
  Root().BackendController().OnTournamentSingleUpdatedFailed.Subscribe([&] { ++failures; });
  Settle();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Current(), nullptr);

  Root().BackendController().TrySendRequestToServer(RequestReason::click);
  Settle();
  ASSERT_EQ(Posts(), 2);
  EXPECT_EQ(Exchanges()[0]->headers.Find("X-Zor-Last-Error"), std::nullopt);
  // The header joins status and body with a comma, and the body loses its punctuation: "Bad: x!"
  // becomes "Bad x".
  EXPECT_EQ(Exchanges()[1]->headers.Find("X-Zor-Last-Error"), "500,Bad x");
  EXPECT_NE(Current(), nullptr);
}

TEST_F(TournamentsJourneysTest, TheBackendRefusesWhatIsNoRequestAndKeepsUsersByDigest) {
  const base::Bytes request = TournamentsSerializerFacade::Serialize(TournamentsRequestData{.TimeZone = 2});
  // Each refusal has a single cause: here a user but an unreadable body, next a readable body but
  // no user.
  EXPECT_EQ(backend.Post("/tournaments/2.0", base::ToBytes("nonsense"), {{"X-Zor-Zuid", "u"}}).status, 400);
  EXPECT_EQ(backend.Post("/tournaments/2.0", request).status, 400) << "no user";
  const auto reply = backend.Post("/tournaments/2.0", request, {{"X-Zor-Zuid", "../../escape"}});
  ASSERT_EQ(reply.status, 200);
  EXPECT_TRUE(reply.headers.Find("X-Zor-Time"));
  EXPECT_TRUE(reply.headers.Find("X-Zor-Update-Time"));
  std::shared_ptr<TournamentsResponseData> answer;
  ASSERT_TRUE(TournamentsSerializerFacade::TryDeserialize(reply.body, answer));
  ASSERT_TRUE(answer->Tournament());
  EXPECT_TRUE(answer->Tournament()->IsValid());
  EXPECT_EQ(answer->Tournament()->TimeZone, 2);
  EXPECT_EQ(answer->Tournament()->GamesLeft, 3);
  // Used as a path from the tournaments folder, the id would climb two levels and land beside the
  // data folder, which is where this looks.
  EXPECT_FALSE(base::FileExists(backend.DataFolder().parent_path() / "escape"));
  // The same tournament, asked again in the same second, is the same bytes.
  EXPECT_EQ(backend.Post("/tournaments/2.0", request, {{"X-Zor-Zuid", "../../escape"}}).body, reply.body);
  // Two absent headers would also compare equal, but the check above has shown that the reply
  // carries one.
  EXPECT_EQ(backend.Get("/tournaments/timestamp").headers.Find("X-Zor-Time"), reply.headers.Find("X-Zor-Time"));
}

}  // namespace
}  // namespace tessaly::tournaments::test
