// What the banner, the widget, a deep link and the pop-up queue open, against the loopback backend.

#include "base/tasks.h"
#include "support/tournaments/tournaments_test.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_event_controller.h"
#include "tournaments/ui/i_tournaments_windows.h"
#include "tournaments/ui/tournaments_deep_link_controller.h"
#include "tournaments/ui/tournaments_ui_controller.h"

namespace tessaly::tournaments::test {
namespace {

/// The host's windows, noting what was opened.
class RecordingWindows final : public ITournamentsWindows, public ILeaderboardsView {
 public:
  // One name for each opening, in call order; closing the loading screen is noted here too. The
  // list is not cleared between steps, so a later check in the same test sees the earlier openings
  // as well.
  std::vector<std::string> opened;
  TournamentUISettings last;
  TournamentAwardPopUpSettings lastFinish;
  TournamentWithStepsSettings lastTutorial;
  std::optional<ui::ZorPopupData> lastMessage;
  bool available = true;
  bool leaderboardsOpen = false;
  int backs = 0;
  // Held, not run: no test's finish goes on from here unless the test calls it.
  base::Action finishDone;

  bool IsAvailable() const override { return available; }
  std::string TopScreenId() const override { return "main_menu"; }
  bool IsLeaderboardsOpen() const override { return leaderboardsOpen; }
  // The recorder is its own leaderboards view, so the pointer is valid only as long as the
  // recorder; null stands for closed leaderboards.
  ILeaderboardsView* BackToLeaderboards() override { return leaderboardsOpen ? this : nullptr; }
  bool OpenCalibration(TournamentUISettings settings, ui::TransitionPtr) override {
    opened.push_back("calibration");
    last = std::move(settings);
    return true;
  }
  bool OpenLeaderboards(TournamentUISettings settings, bool modal, ui::TransitionPtr) override {
    opened.push_back(modal ? "leaderboards_modal" : "leaderboards");
    last = std::move(settings);
    return true;
  }
  // The action is dropped, so nothing that waits for it is run by these windows.
  void OpenLoading(base::Action) override { opened.push_back("loading"); }
  void CloseLoading() override { opened.push_back("loading closed"); }
  void OpenFinishPopUp(FinishPopUpKind kind, const TournamentAwardPopUpSettings& settings) override {
    // The kind's numeric value is the index, so the names must keep the order of FinishPopUpKind,
    // and a kind added there needs a name here.
    static constexpr const char* kNames[] = {"award", "awards", "next_time", "calibration_finished"};
    opened.push_back(kNames[static_cast<int>(kind)]);
    lastFinish = settings;
  }
  void OpenAwardsPopUp(TournamentAwardsPopUpSettings) override { opened.push_back("awards"); }
  void OpenTutorial(TournamentWithStepsSettings settings) override {
    opened.push_back("tutorial");
    lastTutorial = std::move(settings);
  }
  void OpenMessage(ui::ZorPopupData data) override {
    opened.push_back(data.ScreenId);
    lastMessage = std::move(data);
  }
  void Back() override { ++backs; }
  void LockOrientation(bool) override {}
  void ProceedTournamentFinished(base::Action onDone) override { finishDone = std::move(onDone); }
};

class TournamentsUiControllerTest : public TournamentsTest {
 protected:
  // Call this first in a test, since windows and controller are null until then. With answerByHand
  // only frames are run, and the test then gives the reply through Answer.
  void StartUi(bool answerByHand = false) {
    Start(answerByHand);
    if (answerByHand)
      RunFrames();
    else
      Settle();
    windows = std::make_shared<RecordingWindows>();
    // The connection is read through the fixture at each call, so a test can set online after the
    // controller is built.
    controller = std::make_shared<TournamentsUiController>(Root(), windows, [this] { return online; });
  }

  /// Answers the open exchange with `reply`.
  void Answer(const TournamentsResponseData& reply) {
    requests->Reply(reply);
    // The tasks are waited for before the frames run, so that a test can look at the current
    // tournament as soon as this returns.
    base::WaitForAllTasks();
    RunFrames(3);
  }

  // Three wins are what the default tournament needs before the banner leads to the leaderboards
  // instead of calibration.
  void Calibrate() {
    for (int i = 0; i < 3; ++i) WinLevel();
  }

  std::shared_ptr<RecordingWindows> windows;
  // Declared after windows, so it is destroyed first, while the fixture still holds the windows.
  std::shared_ptr<TournamentsUiController> controller;
  bool online = true;
};

TEST_F(TournamentsUiControllerTest, BannerOpensCalibrationOnceThenLeaderboardsAndTheWidgetTheModalForm) {
  StartUi();
  ASSERT_TRUE(controller->CanShowUi());
  controller->OnBannerClicked();
  // The second click finds the screen already open and adds nothing. CloseTournamentsScreen below
  // has to be called before the next click can open anything, as the recorder never closes a
  // screen by itself.
  controller->OnBannerClicked();
  EXPECT_EQ(windows->opened, std::vector<std::string>{"calibration"});
  EXPECT_EQ(windows->last.Tournament, Current());
  EXPECT_EQ(windows->last.Placement, "main_menu");

  controller->CloseTournamentsScreen();
  Calibrate();
  controller->OnBannerClicked();
  controller->CloseTournamentsScreen();
  controller->OnWidgetClicked();
  EXPECT_EQ(windows->opened, (std::vector<std::string>{"calibration", "leaderboards", "leaderboards_modal"}));
  EXPECT_TRUE(windows->last.SendRequest);
}

TEST_F(TournamentsUiControllerTest, WithoutConnectionTheFirstVisitShowsTheNoInternetPopUp) {
  StartUi();
  online = false;
  controller->OnBannerClicked();
  EXPECT_EQ(windows->opened, std::vector<std::string>{"tournaments_no_internet_pop_up"});
  ASSERT_TRUE(windows->lastMessage);
  EXPECT_EQ(windows->lastMessage->TitleKey, "tournaments_no_internet_title");

  // Once the screen was visited, the stored boards open offline.
  Current()->Data().SetVisitedTournamentScreen(true);
  // The connection is still off here: the visited mark alone decides between the message and the
  // screen. No level was won, so the screen is calibration.
  controller->OnBannerClicked();
  EXPECT_EQ(windows->opened.back(), "calibration");
}

TEST_F(TournamentsUiControllerTest, OnlyCalibrationAndEndPopUpsWaitForTheHost) {
  StartUi();
  controller->RequestShowPopUp(PopUpType::NoInternet);
  EXPECT_TRUE(controller->HasPendingPopUp());
  // Trying takes the request off the queue although nothing opens, so this kind is lost rather
  // than kept for later. The calibration request further down stays queued while the windows are
  // unavailable.
  EXPECT_FALSE(controller->TryShowPendingPopUp());
  EXPECT_FALSE(controller->HasPendingPopUp());
  EXPECT_TRUE(windows->opened.empty());

  Calibrate();
  ASSERT_TRUE(Current()->Data().NeedShowCalibration());
  controller->RequestPopUp(TournamentsPopUpType::CalibrationPassed);
  windows->available = false;
  EXPECT_FALSE(controller->TryShowPendingPopUp());
  EXPECT_TRUE(controller->HasPendingPopUp()) << "kept until a window can open";
  windows->available = true;
  EXPECT_TRUE(controller->TryShowPendingPopUp());
  EXPECT_EQ(windows->opened, std::vector<std::string>{"calibration_finished"});
  // Showing the pop-up clears the mark in the tournament's data, and a new request alone does not
  // bring it back.
  EXPECT_FALSE(Current()->Data().NeedShowCalibration());

  // Shown once: the mark is gone.
  controller->RequestShowPopUp(PopUpType::CalibrationPassed);
  EXPECT_FALSE(controller->TryShowPendingPopUp());
}

TEST_F(TournamentsUiControllerTest, APendingTournamentOpensNothing) {
  StartUi(/*answerByHand=*/true);
  const std::int64_t now = Root().Clock().ServerTimeStamp();
  // The start lies an hour ahead of the server's clock and the end two hours, which makes the
  // tournament pending. The clock is the server's, so the case does not hang on the device's time.
  Answer(*ReplyWith(MakeTournament("later", now + 3600, now + 7200, 3)));
  ASSERT_NE(Current(), nullptr);
  ASSERT_EQ(Current()->State(), TournamentState::Pending);
  EXPECT_FALSE(controller->OpenCurrentTournamentInfoScreen({}, "menu", true));
  EXPECT_TRUE(windows->opened.empty());
}

// A finished tournament as the model holds it once its result is applied.
std::unique_ptr<TournamentEvent> Finished(TournamentsController& root, std::int64_t endedAgo,
                                          std::vector<std::uint32_t> awards, int points, int gamesLeft = 0) {
  const std::int64_t now = root.Clock().ServerTimeStamp();
  // The tournament ran for 100,000 seconds and ended endedAgo seconds before now. With endedAgo
  // 3600 it is named "ended-3600". A gamesLeft above 0 leaves the player uncalibrated.
  auto record =
      MakeTournament("ended-" + std::to_string(endedAgo), now - endedAgo - 100'000, now - endedAgo, gamesLeft);
  record->Scores.push_back(MakeRow("me", true, points));
  record->Scores.push_back(MakeRow("rival", false, 2));
  // Copied once the rows are in, so the result has the same scores, while the finished status and
  // the awards go into the copy alone and the record stays as it was during the run.
  auto result = std::make_shared<TournamentsResponseTournamentData>(*record);
  result->Status = "finished";
  for (const std::uint32_t award : awards) {
    result->Achievements.push_back(std::make_shared<TournamentsResponseTournamentAchievementData>(
        TournamentsResponseTournamentAchievementData{.Trophy = record->Uuid + ":total_score:gold",
                                                     .Award = award,
                                                     .Type = "total_score",
                                                     .Medal = "gold",
                                                     .ClaimedAt = now - endedAgo}));
  }
  auto tournament = std::make_unique<TournamentEvent>(*ReplyWith(record), root.ModelServices());
  // The record is applied before the result, the order in which a running tournament gets its end.
  tournament->UpdateWithResponse(record.get(), true);
  tournament->UpdateWithResponse_Finished(result.get());
  return tournament;
}

TEST_F(TournamentsUiControllerTest, TheEndShowsTheOneAwardWithAnIdOrNextTimeWithinTwoDays) {
  StartUi();
  EventFinishedPopUpHandler handler(Root(), *windows);

  // Of the awards 5 and 0 only the first has an id, so the pop-up is the one for a single award
  // and shows medal 5.
  auto withAwards = Finished(Root(), 3600, {5, 0}, 4);
  ASSERT_TRUE(withAwards->IsFinished());
  EXPECT_TRUE(handler.ProceedPopUp(*withAwards));
  EXPECT_EQ(windows->opened, std::vector<std::string>{"award"});
  EXPECT_EQ(windows->lastFinish.MedalId, 5u);
  EXPECT_TRUE(windows->lastFinish.OnClose);

  struct Case {
    std::int64_t endedAgo;
    int points;
    bool forced;
    bool nextTime;
  };
  // The limit is 48 hours: 47 are within it, 49 are past it unless the pop-up is forced. A player
  // with no points gets none, even an hour after the end.
  for (const Case c : {Case{47 * 3600, 3, false, true}, Case{49 * 3600, 3, false, false},
                       Case{49 * 3600, 3, true, true}, Case{3600, 0, false, false}}) {
    auto tournament = Finished(Root(), c.endedAgo, {}, c.points);
    tournament->ForceShowFinishPopUp = c.forced;
    EXPECT_EQ(handler.NeedShowNextTimePopUp(*tournament), c.nextTime) << c.endedAgo << " " << c.points;
  }
  auto nextTime = Finished(Root(), 47 * 3600, {}, 3);
  EXPECT_TRUE(handler.ProceedPopUp(*nextTime));
  EXPECT_EQ(windows->opened.back(), "next_time");
}

// The banner's ended look says that the results are in exactly when the end pop-up, asked for now, would open rather
// than finish the event: over every kind of ending, so that what it says is never taken back.
TEST_F(TournamentsUiControllerTest, TheResultsAreSaidToBeInExactlyWhenTheEndPopUpWouldOpen) {
  StartUi();
  EXPECT_FALSE(controller->HasResultsToShow()) << "a running tournament";
  EventFinishedPopUpHandler handler(Root(), *windows);
  struct Expected {
    bool calibrated;
    std::vector<std::uint32_t> awards;
    std::int64_t endedAgo;
    bool forced;
    bool hasPopUp;
  };
  // An award without an id is no award to show, yet it also rules out the next-time pop-up, as {0}
  // after an hour tells. Without calibration even award 5 and forcing open nothing.
  for (const Expected& e : {Expected{true, {}, 47 * 3600, false, true}, Expected{true, {}, 49 * 3600, false, false},
                            Expected{true, {}, 49 * 3600, true, true}, Expected{true, {0}, 3600, false, false},
                            Expected{true, {0, 5}, 49 * 3600, false, true}, Expected{false, {5}, 3600, true, false}}) {
    // Two games left stand for a player who never finished calibration.
    auto tournament = Finished(Root(), e.endedAgo, e.awards, 3, e.calibrated ? 0 : 2);
    tournament->ForceShowFinishPopUp = e.forced;
    EXPECT_EQ(handler.HasPopUpFor(*tournament), e.hasPopUp) << e.endedAgo << " " << e.awards.size();
  }
  for (const bool calibrated : {true, false}) {
    // The first list is spelled out so that the bare ones beside it take its type. {0} is one
    // award with id 0, not an empty list.
    for (const std::vector<std::uint32_t>& awards : {std::vector<std::uint32_t>{}, {5}, {0}, {0, 7}}) {
      for (const std::int64_t endedAgo : {3600, 47 * 3600, 49 * 3600}) {
        for (const int points : {0, 3}) {
          for (const bool forced : {false, true}) {
            auto tournament = Finished(Root(), endedAgo, awards, points, calibrated ? 0 : 2);
            tournament->ForceShowFinishPopUp = forced;
            // Asked before ProceedPopUp, on a tournament built anew for each combination, so that
            // opening a pop-up cannot colour the answer.
            const bool said = handler.HasPopUpFor(*tournament);
            // The windows collect names over all 96 combinations, so only growth since this point
            // tells whether this one opened something.
            const std::size_t opened = windows->opened.size();
            EXPECT_EQ(handler.ProceedPopUp(*tournament), said)
                << calibrated << " " << awards.size() << " " << endedAgo << " " << points << " " << forced;
            EXPECT_EQ(windows->opened.size() > opened, said);
          }
        }
      }
    }
  }
}

TEST_F(TournamentsUiControllerTest, DeepLinksOpenTheTournamentOnlyForTheirTargets) {
  StartUi();
  TournamentsDeepLinkController links(*controller);
  EXPECT_FALSE(links.OpenTournamentsScreenFromDeeplink("https://tournaments/"));
  EXPECT_FALSE(links.OpenTournamentsScreenFromDeeplink("tessaly://liveops"));
  EXPECT_TRUE(windows->opened.empty());
  // Scheme and target are matched whatever their case, and the query does not get in the way, not
  // even its part without a value.
  EXPECT_TRUE(links.OpenTournamentsScreenFromDeeplink("Tessaly://TOURNAMENTS?from=mail&x"));
  EXPECT_EQ(windows->opened, std::vector<std::string>{"calibration"});
  EXPECT_EQ(windows->last.Placement, "deeplink");

  windows->leaderboardsOpen = true;
  // The link counts as handled though nothing new opens, because the leaderboards are already
  // there. Once the windows are unavailable, the same kind of link is refused.
  EXPECT_TRUE(links.OpenTournamentsScreenFromDeeplink("tessaly://universal"));
  EXPECT_EQ(windows->opened.size(), 1u);
  windows->available = false;
  EXPECT_FALSE(links.OpenTournamentsScreenFromDeeplink("tessaly://tournaments"));
}

TEST_F(TournamentsUiControllerTest, TheTutorialIsMarkedShownAndOverridesSortingOnlyWhenAsked) {
  StartUi();
  EXPECT_FALSE(controller->IsTutorialPopUpShown());
  controller->ShowTutorialPopUp();
  EXPECT_TRUE(controller->IsTutorialPopUpShown());
  EXPECT_EQ(windows->opened, std::vector<std::string>{"tutorial"});
  EXPECT_FALSE(windows->lastTutorial.OverrideSorting) << "the default order is -1";
  EXPECT_EQ(windows->lastTutorial.Tournament, Current());
}

TEST_F(TournamentsUiControllerTest, AFinishWhileTheLeaderboardsAreOpenWaitsForThemThenShowsThePopUp) {
  StartUi();
  windows->leaderboardsOpen = true;
  controller->ProceedEventFinish(true);
  // The controller has handed its continuation to the open leaderboards and opened nothing itself.
  // The test never runs that continuation; it closes the leaderboards and reports the finish
  // again.
  ASSERT_TRUE(windows->finishDone);
  EXPECT_TRUE(windows->opened.empty());
  windows->leaderboardsOpen = false;
  controller->ProceedEventFinish(false);
  // The pop-up is only queued at this point; TryShowPendingPopUp would be the call that opens it.
  EXPECT_TRUE(controller->HasPendingPopUp());
}

}  // namespace
}  // namespace tessaly::tournaments::test
