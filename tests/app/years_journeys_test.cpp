// A player of today who comes back in a later year, far beyond the content that was drawn: every timed feature is
// served on that date and plays a level of its own there.

#include <gmock/gmock.h>

#include <cctype>

#include "backend/protocols/tournaments/tournament_schedule.h"
#include "backend/served_files.h"
#include "base/format.h"
#include "daily_challenge/content/day_boards.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "events/processing/public_api/sub_controller_public_api.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_host.h"
#include "liveops/model/live_ops_event.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/event_preparation_package_data.h"
#include "preparation_event/packages/packages_controller.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "shell/features/i_events_core_facade.h"
#include "shell/features/i_live_ops_facade.h"
#include "shell/modes/level_boards.h"
#include "storage/zvr/zvr_package_parser.h"
#include "support/app/live_ops_journey.h"
#include "support/app/preparation_journey.h"
#include "support/app/served_boards.h"
#include "support/platform/analytics_events.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"

namespace tessaly::test {
namespace {

using base::DateTime;
using game::GameMode;
using game_screen::WinStatus;

/// The day on which the player's folder was last used.
const DateTime kLastPlayed = *DateTime::Parse("2026-12-20T12:00:00Z");

class YearsJourney : public PreparationJourney, public testing::WithParamInterface<const char*> {
 public:
  void SetClock(DateTime moment) {
    Clock().SetWall(std::chrono::system_clock::time_point(std::chrono::seconds(moment.ToUnixSeconds())));
  }
  static DateTime Now() { return *DateTime::Parse(GetParam()); }

  static daily_challenge::DailyChallengeController& Daily() {
    return *Service<shell::IDailyChallengeFacade>().DailyChallengeController();
  }
  static liveops::LiveOpsController& LiveOps() { return LiveOpsJourney::Controller(); }

  static std::string MonthName(DateTime day) { return base::Format("dc{0:00}_{1}", day.Month(), day.Year()); }
  static bool HasMonthOf(DateTime day) { return !Daily().GetResourceString(day, MonthName(day)).empty(); }
  /// The letters of a day's board in its stored month.
  static std::string DayBoard(DateTime day) {
    const auto line = daily_challenge::DayBoardLine(day, Daily().GetResourceString(day, MonthName(day) + "_boards"));
    return line ? line->substr(0, line->find(',')) : std::string();
  }
  /// The letters of the stored match.
  static std::string StoredBoard() {
    std::string letters;
    for (const game::CellData& cell : Service<game::MatchProfileManager>().MatchProfileData()->Board) {
      letters += static_cast<char>(std::tolower(static_cast<int>(cell.Character)));
    }
    return letters;
  }
  void AwaitMatchEnd() {
    RunUntil([] { return !ActiveScreen().empty() && ActiveScreen() != "game_screen"; });
  }

  /// The board that a level's record in a served package holds.
  std::string ServedBoard(std::string_view folder, const std::optional<backend::ServedFile>& package,
                          std::string_view level) {
    return package ? test::ServedBoard(Backend().Server().GetSite(), folder, package->name, level) : std::string();
  }

  /// Asks for a level of the current live-ops event as its screen does, and runs until its match is on screen.
  void StartLiveOpsLevel(const std::string& id) {
    auto request = std::make_shared<liveops::PlayRequestData>();
    request->LevelId = id;
    LiveOps().AppStateSender()->RequestLevelStart(request);
    RunSeconds(2);
    AwaitScreen("game_screen");
  }
  void AwaitLiveOps(liveops::LiveOpsEventType type) {
    RunUntil(
        [type] {
          const liveops::LiveOpsEvent* event = LiveOps().CurrentEvent();
          return event && event->EventType() == type && event->CanShowFullUi();
        },
        60);
  }

  /// Level `id` of the running live-ops event: it deals its week's board, not the week before's, and is won.
  void PlayLiveOpsLevel(const std::string& id, const char* levels) {
    const int event = LiveOps().CurrentEvent()->Id();
    const std::int64_t week = (event - 10000) / 2;
    const auto board = Service<shell::ILiveOpsFacade>().LevelBoard(id);
    ASSERT_TRUE(board);
    StartLiveOpsLevel(id);
    WaitForPlayerTurn();
    EXPECT_EQ(StoredBoard(), board->Level);
    const auto weekBefore = backend::DescribeEditionPackage(Backend().Server().GetSite(), "liveops", levels, week - 1);
    EXPECT_NE(board->Level, ServedBoard("liveops", weekBefore, id)) << "the week before's board";
    StageLastMove(WinStatus::Win);
    StartLiveOpsLevel(id);
    WaitForPlayerTurn();
    PlayWord(kLastWord);
    AwaitMatchEnd();
    EXPECT_EQ(Service<game::GameProfileManager>().GetLevelsCompleted(GameMode::LiveOps), completedLiveOps + 1);
    ++completedLiveOps;
    Windows().Back();
    RunSeconds(2);
  }

  /// Today's month is stored: the banner reports it as there from the next start on.
  void ExpectBannerReadyAtTheNextStart() {
    Relaunch();
    RunSeconds(3);
    ASSERT_FALSE(AnalyticsEvents("dc_banner").empty());
    EXPECT_EQ(AnalyticsEvents("dc_banner").back()["state"], "ready");
  }

  int completedLiveOps = 0;
};

TEST_P(YearsJourney, ANewFolderAtLevel250StoresTheMonthAndItsBannerIsReady) {
  SetClock(Now());
  BootToMenu(250);
  RunUntil([] { return HasMonthOf(Now().Date()); }, 60);
  ASSERT_NO_FATAL_FAILURE(ExpectBannerReadyAtTheNextStart());
}

TEST_P(YearsJourney, AFolderOfTodayPlaysEveryFeatureOnItsOwnBoardsInALaterYear) {
  // The folder of a player at level 250, who last played today and comes back on that date.
  Options.plugins.remoteConfig.Set("rate_us_enabled", 0);
  SetClock(kLastPlayed);
  BootToMenu(250);
  RunUntil([] { return HasMonthOf(kLastPlayed); }, 60);
  SetClock(Now());
  Relaunch();
  const DateTime today = Now().Date();

  // The daily challenge: the month is stored, and the banner says so at the next start.
  RunUntil([&] { return HasMonthOf(today); }, 60);
  ASSERT_NO_FATAL_FAILURE(ExpectBannerReadyAtTheNextStart());
  const std::string day = DayBoard(today);
  ASSERT_FALSE(day.empty());
  EXPECT_NE(day, DayBoard(today.AddDays(-1))) << "yesterday's board";
  TapCarouselBanner("dc_banner/daily");
  AwaitScreen("game_screen", 30);
  WaitForPlayerTurn();
  EXPECT_EQ(StoredBoard(), day);
  StageLastMove(WinStatus::Win);
  Tap(FindNode("navigation/back"));
  RunUntil([] { return IsShown("dc_banner"); });
  RunSeconds(1);
  TapCarouselBanner("dc_banner/daily");
  AwaitScreen("game_screen");
  WaitForPlayerTurn();
  PlayWord(kLastWord);
  AwaitScreen("dc_win_screen");
  EXPECT_EQ(Daily().GetProgressForDay(today), 1);
  Tap(FindNode("dc_win_screen/ok"));
  RunUntil([] { return IsShown("dc_calendar"); });
  RunSeconds(2);
  Relaunch();
  RunSeconds(2);

  // The tournament of that date, which the daily win began to qualify for: three wins in all qualify.
  const auto tournament = [] { return tournaments::TournamentsController::Instance()->CurrentTournament(); };
  RunUntil([&] { return tournament() != nullptr; }, 30);
  EXPECT_EQ(tournament()->Id(), backend::tournaments_schedule::TournamentCalendar().At(Now()).id);
  EXPECT_EQ(tournament()->CalibrationGamesLeft(), 2);
  for (int left = tournament()->CalibrationGamesLeft(); left > 0; --left) FinishLevel(WinStatus::Win);
  AwaitScreen("tournaments_calibration_finished_pop_up");
  EXPECT_EQ(tournament()->CalibrationGamesLeft(), 0);
  TapAndAwait("panel/buttons/ok", "win_screen");
  TapAndAwait("buttons/main", "main_screen");
  RunSeconds(2);

  // The week's Spring Trail, then its postcards.
  AwaitLiveOps(liveops::LiveOpsEventType::map);
  ASSERT_NO_FATAL_FAILURE(PlayLiveOpsLevel("m01", "map_levels"));
  LiveOps().SetEventFinished(LiveOps().CurrentEvent()->Id());
  LiveOps().UpdateState(true);
  AwaitLiveOps(liveops::LiveOpsEventType::postcard);
  ASSERT_NO_FATAL_FAILURE(PlayLiveOpsLevel("p01", "postcard_levels"));

  // Festival Square's season.
  RunUntil([] { return Event() && Event()->Packages().Data().IsBalanceReady(); }, 60);
  const std::uint32_t season = Event()->EventId();
  const auto record = Service<shell::IEventsCoreFacade>().PublicApi()->Levels.GetStringFromLevelPack(
      preparation_event::kEventTypeId, season, "holiday_01");
  const auto board = shell::BoardOfLevelRecord(record.value_or(""), "test", "holiday_01");
  ASSERT_TRUE(board);
  const auto seasonBefore = backend::DescribeEditionPackage(Backend().Server().GetSite(), "events/packages",
                                                            "preparation_levels", std::int64_t{season} - 2);
  EXPECT_NE(board->Level, ServedBoard("events/packages", seasonBefore, "holiday_01")) << "the season before's board";
  Event()->LevelsStrategy().RequestLevel(std::nullopt);
  AwaitScreen("game_screen");
  WaitForPlayerTurn();
  EXPECT_EQ(StoredBoard(), board->Level);
  Tap(FindNode("navigation/back"));
  RunSeconds(2);
  WinEventLevel();
  EXPECT_EQ(Event()->CurrentLevelIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Dates, YearsJourney,
                         testing::Values("2028-01-15T12:00:00Z", "2031-05-10T12:00:00Z", "2060-02-29T12:00:00Z",
                                         "2099-12-15T12:00:00Z"),
                         [](const auto& info) {
                           return std::string(info.param).substr(0, 10).replace(4, 1, "_").replace(7, 1, "_");
                         });

}  // namespace
}  // namespace tessaly::test
