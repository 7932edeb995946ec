// The request flow and the wire rules, on requests that the test answers by hand.

#include <set>

#include "core/utils/z_time.h"
#include "platform/app/app_controller.h"
#include "platform/config/ab_controller.h"
#include "support/platform/analytics_events.h"
#include "support/tournaments/tournaments_test.h"
#include "tournaments/backend/app_info_provider.h"
#include "tournaments/backend/request_headers_builder.h"
#include "tournaments/backend/result_wait.h"
#include "tournaments/backend/single_response_builder.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/backend/tournaments_backend_controller.h"
#include "tournaments/backend/tournaments_request_manager.h"
#include "tournaments/records/saved_games_provider.h"
#include "tournaments/records/tournaments_files.h"
#include "tournaments/tournament_event.h"

namespace tessaly::tournaments::test {
namespace {

constexpr std::int64_t kMinute = 60;

class TournamentsExchangeTest : public TournamentsTest {
 protected:
  TournamentsExchangeTest() {
    Start(true);
    RunFrames();
  }

  static std::int64_t Now() { return TimeStampController::DeviceNow(); }
  TournamentsBackendController& Backend() { return Root().BackendController(); }
  TimeStampController& Clock() { return Root().Clock(); }
  const SavedGamesProvider& Saved() { return Backend().SavedGames(); }

  std::shared_ptr<TournamentsResponseData> Running() {
    return ReplyWith(MakeTournament("tn-1", Now() - 3600, Now() + 3600));
  }
  /// Answers the open exchange with a running tournament, and the server's time.
  void AcceptRunning(net::HeaderMap headers = {}) {
    headers.try_emplace("X-Zor-Time", std::to_string(Now()));
    requests->Reply(*Running(), std::move(headers));
    RunFrames();
  }
  std::optional<std::string> SentHeader(std::string_view name, std::size_t index = 0) {
    const auto& headers = requests->Headers(index);
    const auto found = headers.find(std::string(name));
    return found == headers.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  void Fail(int status, std::string body = {}, net::HeaderMap headers = {}) {
    requests->Answer(status, base::ToBytes(body), std::move(headers));
    RunFrames();
  }
  std::int64_t DelayMinutes() { return Clock().GetNextRequestDelay() / kMinute; }
};

TEST_F(TournamentsExchangeTest, TheFirstExchangeSignsInWithTheDocumentedHeaders) {
  ASSERT_EQ(requests->sent.size(), 1u);
  EXPECT_TRUE(requests->sent[0].parameters.Url.ends_with("/tournaments/2.0"));
  EXPECT_EQ(SentHeader("X-Zor-Action"), "session");
  EXPECT_EQ(SentHeader("X-Zor-Zuid"), Service<platform::IZorAppController>().Zuid());
  EXPECT_EQ(SentHeader("connection"), "keep-alive");
  EXPECT_EQ(SentHeader("keep-alive"), "timeout=600, max=1000");
  EXPECT_EQ(SentHeader("X-Zor-State"), std::nullopt);
  EXPECT_EQ(SentHeader("X-Zor-Last-Error"), std::nullopt);
  // The device is at UTC+0, as the stored zone starts; the host has no score group.
  EXPECT_EQ(requests->Body().TimeZone, -100);
  EXPECT_EQ(requests->Body().ScoreGroup, -100);
  EXPECT_TRUE(requests->Body().Games.empty());
}

// A state that a header cannot carry would make every later request refused, for good.
TEST_F(TournamentsExchangeTest, OnlyAStateThatAHeaderCanCarryIsEchoed) {
  for (const std::string state : {"abc123", "bad\"(state)", "caf\xc3\xa9", "ok9"}) {
    SCOPED_TRACE(state);
    AcceptRunning({{"X-Zor-State", state}});
    Backend().TrySendRequestToServer(RequestReason::click);
    ASSERT_EQ(requests->sent.size(), 1u);
    const bool isCarried = state == "abc123" || state == "ok9";
    EXPECT_EQ(SentHeader("X-Zor-State"), isCarried ? std::optional(state) : std::nullopt);
  }
  EXPECT_EQ(requests->refused, 0);
}

TEST_F(TournamentsExchangeTest, FailuresScheduleTheNextAttemptByTheirKind) {
  AcceptRunning();
  // A gateway error, then the scheduled attempts fail too, until none is scheduled.
  Backend().TrySendRequestToServer(RequestReason::click);
  Fail(502);
  const std::pair<int, int> expected[] = {{3, 5}, {10, 15}, {300, 359}};
  for (const auto& [low, high] : expected) {
    EXPECT_GE(DelayMinutes(), low);
    EXPECT_LE(DelayMinutes(), high);
    Skip(static_cast<double>(high + 1) * kMinute);
    ASSERT_EQ(requests->sent.size(), 1u) << "the scheduled attempt";
    EXPECT_EQ(SentHeader("X-Zor-Action"), std::nullopt);
    Fail(502);
  }
  Skip(24 * 3600);
  EXPECT_TRUE(requests->sent.empty()) << "after three failed attempts in a row nothing is scheduled";

  // A client error that names the next update is retried then.
  Backend().TrySendRequestToServer(RequestReason::click);
  Fail(404, {}, {{"X-Zor-Update-Time", std::to_string(Now() + 42 * kMinute)}});
  EXPECT_EQ(DelayMinutes(), 42);
  // Any other status without the header waits hours.
  Backend().TrySendRequestToServer(RequestReason::click);
  Fail(418);
  EXPECT_GE(DelayMinutes(), 300);
  EXPECT_LE(DelayMinutes(), 359);
}

TEST_F(TournamentsExchangeTest, TheLastErrorTravelsCleanedUntilASuccess) {
  Fail(500, "Bad: x!");
  Backend().TrySendRequestToServer(RequestReason::click);
  EXPECT_EQ(SentHeader("X-Zor-Last-Error"), "500,Bad x");
  Fail(503);
  Backend().TrySendRequestToServer(RequestReason::click);
  EXPECT_EQ(SentHeader("X-Zor-Last-Error"), "503,Bad x") << "a failure without a body keeps the message";
  Fail(0);
  Backend().TrySendRequestToServer(RequestReason::click);
  EXPECT_EQ(SentHeader("X-Zor-Last-Error"), std::nullopt) << "a time-out has code 0";
  AcceptRunning();
  Backend().TrySendRequestToServer(RequestReason::click);
  EXPECT_EQ(SentHeader("X-Zor-Last-Error"), std::nullopt);
}

// Without "X-Zor-Update-Time" the next update counts from the server's time, on which the wait is measured.
TEST_F(TournamentsExchangeTest, WithoutAnUpdateTimeTheNextUpdateIsHoursAfterTheServersTime) {
  requests->Reply(*Running(), {{"X-Zor-Time", std::to_string(Now() - 7 * 3600)}});
  RunFrames();
  EXPECT_EQ(Clock().GetNextRequestDelay(), 6 * 3600);
}

TEST_F(TournamentsExchangeTest, AServerTimeThatNoDateCanHoldIsIgnored) {
  requests->Reply(*Running(), {{"X-Zor-Time", "99999999999999"}, {"X-Zor-Timestamp", "-99999999999999"}});
  RunFrames();
  EXPECT_FALSE(Clock().HasServerTimeStamp());
}

// After a return to the foreground no server time is known; a game saved then keeps the device's time and is shifted
// once, by the offset that the next server time brings.
TEST_F(TournamentsExchangeTest, AGameSavedWithoutAServerTimeIsShiftedExactlyOnce) {
  appState->OnLevelCompleted.Raise(1, core::ZTime::UtcNow());
  const std::int64_t firstEnd = Now();
  ASSERT_EQ(Saved().Stored().size(), 1u);
  EXPECT_FALSE(Saved().Stored()[0]->Result->HasServerTimeStamp);
  AcceptRunning({{"X-Zor-Time", std::to_string(Now() - 1000)}});
  EXPECT_EQ(Saved().Stored()[0]->Game()->Time, firstEnd - 1000);

  Service<platform::IZorAppController>().AppStateChanged.Raise(platform::ZorAppState::foreground);
  ASSERT_EQ(requests->sent.size(), 1u);
  EXPECT_TRUE(requests->sent[0].parameters.Url.ends_with("/tournaments/timestamp"));
  Skip(30);
  appState->OnLevelCompleted.Raise(1, core::ZTime::UtcNow());
  const std::int64_t secondEnd = Now();
  requests->Answer(200, {}, {{"X-Zor-Time", std::to_string(Now() - 1000)}});
  RunFrames();
  ASSERT_GE(Saved().Stored().size(), 2u);
  EXPECT_EQ(Saved().Stored()[1]->Game()->Time, secondEnd - 1000);
  EXPECT_TRUE(Saved().Stored()[1]->Result->HasServerTimeStamp);
}

TEST_F(TournamentsExchangeTest, OneExchangeAtATimeAndResultsLeaveOnAnyHttpSuccess) {
  AcceptRunning();
  appState->OnLevelCompleted.Raise(1, core::ZTime::UtcNow());
  Skip(5);
  appState->OnLevelCompleted.Raise(1, core::ZTime::UtcNow());
  ASSERT_EQ(requests->sent.size(), 1u) << "the second game's exchange is dropped";
  EXPECT_EQ(requests->Body().Games.size(), 1u);
  // The reply is garbage, yet the backend has the game.
  requests->Answer(200, base::ToBytes("garbage"), {});
  RunFrames();
  EXPECT_EQ(Saved().Stored().size(), 1u);
  Backend().TrySendRequestToServer(RequestReason::click);
  EXPECT_EQ(requests->Body().Games.size(), 1u) << "the second game goes with the next exchange";
  Fail(0);
  EXPECT_EQ(Saved().Stored().size(), 1u) << "a transport failure keeps it";
}

TEST_F(TournamentsExchangeTest, RepliesAreAcceptedByTheStoredTournament) {
  // A ends at 20; the result it may still get is owed until two days later.
  const std::int64_t end = 20;
  const std::int64_t owedUntil = end + kResultWaitSeconds;
  const auto a = MakeTournament("A", 10, end);
  const auto b = MakeTournament("B", 20, 30);
  auto finishedA = MakeTournament("A", 10, end);
  finishedA->Status = "finished";
  auto brokenA = MakeTournament("A", 10, end);
  brokenA->Status = "finished";
  brokenA->Scores = {MakeRow("them", false, 3)};
  auto brokenB = MakeTournament("B", 10, end);
  brokenB->Scores = brokenA->Scores;
  auto finishedC = MakeTournament("C", 1, 5);
  finishedC->Status = "finished";
  auto withdrawn = MakeTournament("X", 10, 20);
  withdrawn->Status = "not.found";
  const auto stored = ReplyWith(a);
  const auto none = ReplyWith(nullptr);
  auto withoutInfo = MakeTournament("A", 10, end);
  withoutInfo->SetInfo(nullptr);
  const auto storedWithoutInfo = ReplyWith(withoutInfo);
  struct Case {
    const char* name;
    std::shared_ptr<TournamentsResponseData> reply;
    const TournamentsResponseData* stored;
    std::int64_t now;
    bool isAccepted;
  };
  const Case cases[] = {
      {"another tournament while the stored one runs", ReplyWith(b), stored.get(), 15, false},
      {"another tournament while the result is owed", ReplyWith(b), stored.get(), owedUntil - 1, false},
      {"another tournament once it is owed no longer", ReplyWith(b), stored.get(), owedUntil, true},
      {"another tournament over one of no known end", ReplyWith(b), storedWithoutInfo.get(), owedUntil, false},
      {"the result and the next", ReplyWith(b, finishedA), stored.get(), 25, true},
      {"the result, late", ReplyWith(b, finishedA), stored.get(), owedUntil + 3600, true},
      {"the same tournament", ReplyWith(MakeTournament("A", 10, 20)), stored.get(), 15, true},
      {"withdrawn with nothing stored", ReplyWith(nullptr, withdrawn), none.get(), 15, true},
      {"a result never stored, first reply", ReplyWith(nullptr, finishedA), nullptr, 25, true},
      {"the stored result, not valid", ReplyWith(b, brokenA), stored.get(), 25, false},
      // A late result is let go by the merge, whatever it holds: refused, its state would not be echoed, and the
      // server would send it again at every exchange.
      {"a late result without a stored tournament", ReplyWith(nullptr, finishedA), none.get(), 25, true},
      {"a late result, not valid", ReplyWith(MakeTournament("A", 10, 20), brokenB), stored.get(), 25, true},
      {"a late result and another tournament while the stored one waits", ReplyWith(b, finishedC), stored.get(),
       owedUntil - 1, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SingleResponseBuilder::IsAcceptable(*c.reply, c.stored, c.now), c.isAccepted) << c.name;
}

// A server owes the result of an ended tournament only to a player it has on file. Until the wait is out a reply that
// names the next tournament without that result is refused, as ever; after it, the next tournament takes the place of
// the one whose result never came.
class TournamentsResultWaitTest : public TournamentsExchangeTest {
 protected:
  static constexpr std::int64_t kDay = 24 * 3600;

  TournamentsResultWaitTest() {
    requests->Reply(*ReplyWith(MakeTournament("tn-1", Now() - 3600, Now() + 3600)),
                    {{"X-Zor-Time", std::to_string(Now())}});
    RunFrames();
    _end = Now() + 3600;
  }

  /// Moves the clock to `seconds` after the first tournament's end, and answers an exchange there with `reply`.
  void AnswerAt(std::int64_t seconds, const std::shared_ptr<TournamentsResponseData>& reply) {
    Skip(static_cast<double>(_end + seconds - Now()));
    if (requests->sent.empty()) Backend().TrySendRequestToServer(RequestReason::click);
    while (requests->sent.size() > 1) requests->Answer(500, {});
    requests->Reply(*reply, {{"X-Zor-Time", std::to_string(Now())}});
    RunFrames();
  }
  std::shared_ptr<TournamentsResponseData> Next() const {
    return ReplyWith(MakeTournament("tn-2", _end, _end + 3 * kDay));
  }
  std::string StoredId() { return Backend().StoredResponse()->GetLastTournamentUuid(); }
  std::optional<std::string> SentHeader(std::string_view name) {
    const auto& headers = requests->Headers();
    const auto found = headers.find(std::string(name));
    return found == headers.end() ? std::nullopt : std::optional<std::string>(found->second);
  }

  std::int64_t _end = 0;
};

TEST_F(TournamentsResultWaitTest, AResultThatNeverComesGivesWayToTheNextTournamentOnceItIsOwedNoLonger) {
  AnswerAt(kDay, Next());
  EXPECT_EQ(StoredId(), "tn-1") << "the result may still come";
  EXPECT_EQ(Current()->Id(), "tn-1");

  AnswerAt(kResultWaitSeconds, Next());
  EXPECT_EQ(StoredId(), "tn-2");
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->Id(), "tn-2");
  EXPECT_EQ(Current()->State(), TournamentState::Active);
  EXPECT_EQ(ui->finishes, 0) << "nothing ended that the player could be told of";

  // A result that comes after all is for a tournament no longer stored.
  auto result = MakeTournament("tn-1", _end - 7200, _end);
  result->Status = "finished";
  AnswerAt(kResultWaitSeconds + 3600, ReplyWith(MakeTournament("tn-2", _end, _end + 3 * kDay), result));
  EXPECT_EQ(Current()->Id(), "tn-2");
  EXPECT_EQ(ui->finishes, 0);
}

TEST_F(TournamentsResultWaitTest, AResultThatComesLateStillEndsTheStoredTournament) {
  AnswerAt(kDay, Next());
  EXPECT_EQ(StoredId(), "tn-1");

  auto result = MakeTournament("tn-1", _end - 7200, _end);
  result->Status = "finished";
  result->Scores = {MakeRow("me", true, 3)};
  AnswerAt(kDay + 3600, ReplyWith(MakeTournament("tn-2", _end, _end + 3 * kDay), result));
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->Id(), "tn-1");
  EXPECT_TRUE(Current()->IsFinished());
  EXPECT_EQ(ui->finishes, 1) << "the player hears how it ended";
  EXPECT_EQ(Backend().StoredResponse()->TournamentResult()->Uuid, "tn-1");
}

// A game of the tournament that the server does not have yet, being stored by the host or saved while the exchange
// that brings the result is out, holds the result until the server counts it: the player is told the place it earns.
TEST_F(TournamentsResultWaitTest, AResultWaitsForTheGamesOfItsTournamentThatTheServerLacks) {
  const auto resultWith = [this](int total) {
    auto result = MakeTournament("tn-1", _end - 7200, _end);
    result->Status = "finished";
    result->Scores = {MakeRow("me", true, total)};
    return ReplyWith(MakeTournament("tn-2", _end, _end + 3 * kDay), result);
  };
  const auto replyOwing = [this](const std::shared_ptr<TournamentsResponseData>& reply) {
    requests->Reply(*reply, {{"X-Zor-Time", std::to_string(Now())}, {"X-Zor-State", "R1"}});
    RunFrames();
  };

  // Won 116 seconds before the end, on a disk that stores it only after the end.
  Skip(static_cast<double>(_end - 116 - Now()));
  const base::DateTime storedLate = core::ZTime::UtcNow();
  appState->beingStored = {storedLate};
  Skip(130);
  Backend().TrySendRequestToServer(RequestReason::click);
  replyOwing(resultWith(3));
  EXPECT_EQ(StoredId(), "tn-1");
  EXPECT_EQ(Backend().StoredResponse()->TournamentResult(), nullptr);
  EXPECT_EQ(ui->finishes, 0);
  Backend().TrySendRequestToServer(RequestReason::click);
  EXPECT_EQ(SentHeader("X-Zor-State"), std::nullopt) << "the server owes the result still";
  replyOwing(resultWith(3));

  appState->beingStored.clear();
  appState->OnLevelCompleted.Raise(1, storedLate);
  ASSERT_EQ(requests->sent.size(), 1u) << "the game's own exchange";
  ASSERT_EQ(requests->Body().Games.size(), 1u);
  EXPECT_EQ(requests->Body().Games[0].Time, _end - 116);
  // A game saved while that exchange is out, within the tournament: the result waits for it too, and it goes at once.
  appState->OnLevelCompleted.Raise(1, storedLate + base::TimeSpan::FromSeconds(10));
  replyOwing(resultWith(4));
  ASSERT_EQ(requests->sent.size(), 1u);
  ASSERT_EQ(requests->Body().Games.size(), 1u);
  EXPECT_EQ(requests->Body().Games[0].Time, _end - 106);
  EXPECT_EQ(ui->finishes, 0);
  replyOwing(resultWith(5));
  ASSERT_TRUE(Backend().StoredResponse()->TournamentResult());
  EXPECT_EQ(Backend().StoredResponse()->TournamentResult()->Scores[0]->Ts, 5);
  EXPECT_EQ(Current()->TotalScore(), 5);
  EXPECT_EQ(ui->finishes, 1);
}

// Neither a game of the next tournament holds the result, nor one that never reaches the disk, beyond the wait.
class TournamentsResultWithoutWait : public TournamentsResultWaitTest, public testing::WithParamInterface<bool> {};

TEST_P(TournamentsResultWithoutWait, ForAGameAfterItsEndOrBeyondTheWait) {
  auto result = MakeTournament("tn-1", _end - 7200, _end);
  result->Status = "finished";
  result->Scores = {MakeRow("me", true, 3)};
  const auto reply = ReplyWith(MakeTournament("tn-2", _end, _end + 3 * kDay), result);
  Skip(static_cast<double>(_end - 10 - Now()));
  if (GetParam()) {
    appState->beingStored = {core::ZTime::UtcNow()};
    Skip(static_cast<double>(kResultWaitSeconds + 10));
    Backend().TrySendRequestToServer(RequestReason::click);
  } else {
    Skip(20);
    appState->OnLevelCompleted.Raise(1, core::ZTime::UtcNow());
    Skip(5);
    appState->OnLevelCompleted.Raise(1, core::ZTime::UtcNow());
  }
  ASSERT_EQ(requests->sent.size(), 1u);
  requests->Reply(*reply, {{"X-Zor-Time", std::to_string(Now())}});
  RunFrames();
  EXPECT_TRUE(Backend().StoredResponse()->TournamentResult());
  EXPECT_EQ(ui->finishes, 1);
  EXPECT_TRUE(requests->sent.empty());
}

INSTANTIATE_TEST_SUITE_P(Games, TournamentsResultWithoutWait, testing::Bool(),
                         [](const auto& info) { return info.param ? "BeingStoredBeyondTheWait" : "SavedAfterTheEnd"; });

TEST_F(TournamentsResultWaitTest, ARunningTournamentKeepsItsPlace) {
  AnswerAt(-60, Next());
  EXPECT_EQ(StoredId(), "tn-1");
  EXPECT_EQ(Current()->Id(), "tn-1");
  EXPECT_EQ(Current()->State(), TournamentState::Active);
}

// The whole exchange, from each state that the stored reply can be in, through sequences of sound replies: within two
// sound exchanges the stored tournament is the server's current one. The server here is sound: it owes the result of a
// tournament it ended until a request echoes the state of the reply that carried it.
enum class Stored { None, Running, InCalibration, EndedAndWaiting, GaveWay };
enum class Step {
  Current,         // the server names its current tournament, and owes nothing
  Result,          // the server ends its current tournament: it owes that result, and names the next
  ResultGaveWay,   // the server owes the result of a tournament that ended days ago, which the device let give way
  AnotherCurrent,  // the server names another current tournament without a result, as one that lost the player
  Failure,         // the exchange fails
};

struct ExchangeCase {
  Stored stored;
  std::vector<Step> steps;
};

void PrintTo(const ExchangeCase& c, std::ostream* out) {
  static constexpr const char* kStored[] = {"none", "running", "in calibration", "ended and waiting", "gave way"};
  static constexpr const char* kSteps[] = {"current", "result", "result of one that gave way", "another current",
                                           "failure"};
  *out << kStored[static_cast<int>(c.stored)] << ":";
  for (const Step step : c.steps) *out << " " << kSteps[static_cast<int>(step)] << ",";
}

class TournamentsExchangeStates : public TournamentsExchangeTest, public testing::WithParamInterface<ExchangeCase> {
 protected:
  static constexpr std::int64_t kDay = 24 * 3600;

  TournamentRecord Fresh(std::int64_t start, std::int64_t end, int gamesLeft = 0) {
    auto record = MakeTournament("t" + std::to_string(++_made), start, end, gamesLeft);
    record->Scores = {MakeRow("you", true, 2), MakeRow("them", false, 1)};
    return record;
  }
  TournamentRecord Running() { return Fresh(Now() - 3600, Now() + 3 * kDay); }
  static TournamentRecord ResultOf(const TournamentRecord& tournament) {
    auto result = std::make_shared<TournamentsResponseTournamentData>(*tournament);
    result->Status = "finished";
    return result;
  }

  /// Answers every open exchange as the server stands; with `fails`, the first one with a server error.
  void Exchange(bool fails = false) {
    if (requests->sent.empty()) Backend().TrySendRequestToServer(RequestReason::click);
    ASSERT_FALSE(requests->sent.empty());
    for (int answered = 0; !requests->sent.empty() && answered < 4; ++answered) {
      if (fails && answered == 0) {
        requests->Answer(500, {});
        continue;
      }
      const auto echoed = requests->Headers().find("X-Zor-State");
      if (_owed && echoed != requests->Headers().end() && echoed->second == "R" + _owed->Uuid) _owed = nullptr;
      // The next update far ahead: only the test's own exchanges go out.
      net::HeaderMap headers{{"X-Zor-Time", std::to_string(Now())},
                             {"X-Zor-Update-Time", std::to_string(Now() + 30 * kDay)}};
      if (_owed) headers["X-Zor-State"] = "R" + _owed->Uuid;
      requests->Reply(*ReplyWith(_current, _owed ? ResultOf(_owed) : nullptr), std::move(headers));
    }
    RunFrames();
  }
  /// Puts the device in `state`: what it stores, at what time, and the server's standing then.
  void Enter(Stored state) {
    switch (state) {
      case Stored::None:
        return Exchange();
      case Stored::Running:
        _current = Running();
        return Exchange();
      case Stored::InCalibration:
        _current = Fresh(Now() - 3600, Now() + 3 * kDay, 3);
        return Exchange();
      case Stored::EndedAndWaiting:
        // Ended a day ago; the server has not ended it yet.
        _current = Fresh(Now() - 3600, Now() + 3600);
        Exchange();
        return Skip(kDay + 3600);
      case Stored::GaveWay:
        // The server lost the player: two days and six hours after its end the stored tournament gave way, as the
        // wait has it, and the server, which has the player again, owes its result.
        _gaveWay = Fresh(Now() - 3600, Now() + 3600);
        _current = _gaveWay;
        Exchange();
        Skip(3600 + kResultWaitSeconds + 6 * 3600);
        _current = Running();
        Exchange();
        EXPECT_EQ(StoredId(), _current->Uuid) << "the wait is out";
        return;
    }
  }
  void Play(Step step) {
    switch (step) {
      case Step::Current:
        if (!_current) _current = Running();
        _owed = nullptr;
        break;
      case Step::Result:
        _owed = _current ? _current : Fresh(Now() - 3 * kDay, Now() - 2 * kDay);
        _current = Running();
        break;
      case Step::ResultGaveWay:
        if (!_gaveWay) _gaveWay = Fresh(Now() - 5 * kDay, Now() - 3 * kDay);
        _owed = _gaveWay;
        if (!_current) _current = Running();
        break;
      case Step::AnotherCurrent:
        // A stored tournament keeps its place against it until its result is owed no longer.
        if (_held.empty()) _held = StoredId();
        _current = Running();
        _owed = nullptr;
        break;
      case Step::Failure:
        return Exchange(true);
    }
    Exchange();
  }
  std::string StoredId() { return Backend().StoredResponse()->GetLastTournamentUuid(); }
  std::string ServerId() const { return _current ? _current->Uuid : std::string(); }
  /// Up to two sound exchanges, until the device stores the server's current tournament.
  void SettleWithinTwo() {
    for (int exchange = 0; exchange < 2 && StoredId() != ServerId(); ++exchange) Exchange();
  }

  TournamentRecord _current;
  TournamentRecord _owed;
  TournamentRecord _gaveWay;
  /// The stored tournament that a server naming another one found, if any.
  std::string _held;
  int _made = 0;
};

TEST_P(TournamentsExchangeStates, EndOnTheServersCurrentTournamentWithinTwoSoundExchanges) {
  const ExchangeCase& c = GetParam();
  Enter(c.stored);
  tessaly::test::ClearAnalyticsEvents();
  for (const Step step : c.steps) Play(step);

  SettleWithinTwo();
  if (!_held.empty()) {
    // What the wait holds on purpose: a server that names another tournament without the stored one's result, which
    // it would owe a player it has on file. Once the wait is out, the server's current one is taken.
    ASSERT_EQ(StoredId(), _held);
    Skip(static_cast<double>(Backend().StoredResponse()->Tournament()->Info()->EndTime + kResultWaitSeconds - Now()));
    SettleWithinTwo();
  }
  EXPECT_EQ(StoredId(), ServerId());
  // The next exchange tells the server that its result arrived, and changes nothing more.
  Exchange();
  EXPECT_EQ(_owed, nullptr);
  EXPECT_EQ(StoredId(), ServerId());
  if (_current) {
    ASSERT_NE(Current(), nullptr);
    // A tournament that ended with its result waits for its finish pop-up to close; the next one is stored already.
    if (!Current()->IsFinished()) {
      EXPECT_EQ(Current()->Id(), ServerId());
    }
  }

  // A result that the device let go is reported once, however often the server sends it.
  std::set<std::string> letGo;
  for (const auto& report : tessaly::test::AnalyticsEvents("game_handled_exception")) {
    EXPECT_EQ(report["source"], "tournaments_late_result");
    EXPECT_TRUE(letGo.insert(report["reason"]).second) << report["reason"] << " reported twice";
  }
  const bool letsGo = std::ranges::find(c.steps, Step::ResultGaveWay) != c.steps.end();
  EXPECT_EQ(letGo.contains(_gaveWay ? _gaveWay->Uuid : std::string()), letsGo);
}

std::vector<ExchangeCase> ExchangeCases() {
  const std::vector<std::vector<Step>> sequences = {
      {Step::Current},
      {Step::Result},
      {Step::ResultGaveWay},
      {Step::AnotherCurrent},
      {Step::Failure, Step::Current},
      {Step::ResultGaveWay, Step::Result},
      {Step::Result, Step::ResultGaveWay},
      {Step::Failure, Step::ResultGaveWay, Step::Failure},
      {Step::AnotherCurrent, Step::ResultGaveWay},
      {Step::ResultGaveWay, Step::AnotherCurrent, Step::Result},
      {Step::Result, Step::Failure, Step::Result},
  };
  std::vector<ExchangeCase> cases;
  for (const Stored stored :
       {Stored::None, Stored::Running, Stored::InCalibration, Stored::EndedAndWaiting, Stored::GaveWay}) {
    for (const auto& steps : sequences) cases.push_back({stored, steps});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, TournamentsExchangeStates, testing::ValuesIn(ExchangeCases()));

// The result of a tournament that this device never held cannot end one: it is let go, and its tournament is taken.
TEST_F(TournamentsExchangeTest, AFirstReplyWithAResultTakesItsTournamentAndLetsTheResultGo) {
  tessaly::test::ClearAnalyticsEvents();
  auto result = MakeTournament("A", 10, 20);
  result->Status = "finished";
  requests->Reply(*ReplyWith(MakeTournament("B", Now(), Now() + 100), result), {{"X-Zor-State", "s1"}});
  RunFrames();
  EXPECT_EQ(Backend().StoredResponse()->GetLastTournamentUuid(), "B");
  EXPECT_EQ(Backend().StoredResponse()->TournamentResult(), nullptr);
  EXPECT_EQ(ui->finishes, 0);
  Backend().TrySendRequestToServer(RequestReason::click);
  EXPECT_EQ(SentHeader("X-Zor-State"), "s1") << "the server hears that the result arrived";
  const auto reports = tessaly::test::AnalyticsEvents("game_handled_exception");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["source"], "tournaments_late_result");
  EXPECT_EQ(reports[0]["reason"], "A");
}

TEST_F(TournamentsExchangeTest, ARefreshDuringAnExchangeHearsThatExchangesOutcome) {
  std::vector<bool> outcomes;
  Backend().RequestTournamentInfo(RequestReason::click, [&](bool isUpdated) { outcomes.push_back(isUpdated); });
  EXPECT_EQ(requests->sent.size(), 1u) << "no second request";
  AcceptRunning();
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  Backend().RequestTournamentInfo(RequestReason::click, [&](bool isUpdated) { outcomes.push_back(isUpdated); });
  Fail(500);
  EXPECT_EQ(outcomes, (std::vector<bool>{true, false})) << "each wait ends once";
}

TEST_F(TournamentsExchangeTest, NothingIsScheduledForAPastUpdateOrWhileAResultWaits) {
  AcceptRunning({{"X-Zor-Update-Time", std::to_string(Now() - 5)}});
  Skip(7 * 3600);
  EXPECT_TRUE(requests->sent.empty());

  Backend().TrySendRequestToServer(RequestReason::click);
  auto result = MakeTournament("tn-1", Now() - 7200, Now() - 10);
  result->Status = "finished";
  result->Scores = {MakeRow("me", true, 3)};
  requests->Reply(*ReplyWith(nullptr, result), {{"X-Zor-Update-Time", std::to_string(Now() + 60)}});
  RunFrames();
  ASSERT_TRUE(Backend().StoredResponse()->TournamentResult());
  EXPECT_EQ(ui->finishes, 1);
  Skip(3600);
  EXPECT_TRUE(requests->sent.empty()) << "a finished result waits for its pop-up";
}

class TwoGroups final : public platform::IZorAbController {
 public:
  std::vector<std::string> ActualGroups() const override { return {"g1", "g2"}; }
  base::OrderedMap<std::string, std::string> TestsAndGroups() const override { return {}; }
  std::optional<std::string> TryGetGroup(std::string_view) const override { return std::nullopt; }
};

TEST_F(TournamentsExchangeTest, HeadersComeInTheBackendsOrderAndOnlyWhenSet) {
  TournamentsInitializationData data = Root().Data();
  data.AbController = std::make_shared<TwoGroups>();
  const AppInfoProvider appInfo(Root().Settings(), data);
  const net::HeaderMap all = RequestHeadersBuilder({.authToken = "u1",
                                                    .lastState = "s",
                                                    .reason = RequestReason::game,
                                                    .tournamentId = "tn-3",
                                                    .lastErrorCode = 404},
                                                   appInfo)
                                 .BuildHeaders();
  std::vector<std::string> names;
  for (const auto& [name, value] : all) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"X-Zor-Zuid", "X-Zor-Zaid", "X-Zor-Version", "user-agent", "connection",
                                             "keep-alive", "X-Zor-Ab", "X-Zor-State", "X-Zor-Action",
                                             "X-Zor-Tournament", "X-Zor-Last-Error"}));
  EXPECT_EQ(all.at("X-Zor-Ab"), "g1,g2");
  EXPECT_EQ(all.at("X-Zor-Last-Error"), "404");
  EXPECT_EQ(all.at("user-agent"), appInfo.Zaid() + "/1.0.0");

  const net::HeaderMap least =
      RequestHeadersBuilder({}, AppInfoProvider(Root().Settings(), Root().Data())).BuildHeaders();
  EXPECT_FALSE(least.contains("X-Zor-Zuid"));
  EXPECT_FALSE(least.contains("X-Zor-Action"));
  EXPECT_FALSE(least.contains("X-Zor-Last-Error"));
}

class TournamentsUsersTest : public TournamentsTest {
 protected:
  std::optional<std::string> SentHeader(std::string_view name, std::size_t index) {
    const auto& headers = requests->Headers(index);
    const auto found = headers.find(std::string(name));
    return found == headers.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
};

TEST_F(TournamentsUsersTest, AnotherUsersGamesGoUnderTheirOwnTokenAndTheOldUserIsSignedOut) {
  const auto token = UserTokenDataWrapper::Create(Storage());
  token->Data()->Value = "previous-user";
  token->Write();
  const auto response = TournamentsResponseDataWrapper::Create(Storage());
  response->Write();
  const auto saved = TournamentsSavedGameResultsDataWrapper::Create(Storage());
  auto game = std::make_shared<SavedGameInfoData>();
  game->GameInfo = std::make_shared<TournamentsRequestGameData>(TournamentsRequestGameData{.Time = 1000, .Score = 1});
  game->HasServerTimeStamp = true;
  saved->Data()->GameResults.push_back(std::make_shared<TournamentsSavedGameResultData>(
      TournamentsSavedGameResultData{.ResultId = 7, .Token = "previous-user", .Result = game}));
  saved->Write();

  Start(true);
  ASSERT_EQ(requests->sent.size(), 2u);
  EXPECT_EQ(SentHeader("X-Zor-Zuid", 0), "previous-user");
  EXPECT_EQ(SentHeader("X-Zor-Action", 0), "game");
  EXPECT_EQ(requests->Body(0).Games.size(), 1u);
  EXPECT_EQ(SentHeader("X-Zor-Zuid", 1), Service<platform::IZorAppController>().Zuid());
  EXPECT_EQ(SentHeader("X-Zor-Action", 1), "session");
  EXPECT_FALSE(response->IsExistsOnDisk()) << "the old user's reply is gone";
  requests->Answer(200, {});
  RunFrames();
  EXPECT_TRUE(Root().BackendController().SavedGames().Stored().empty());
}

}  // namespace
}  // namespace tessaly::tournaments::test
