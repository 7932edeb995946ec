#include "support/app/time_travel.h"

#include <gmock/gmock.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "awards/core/awards_manager.h"
#include "awards/data/awards_data_manager.h"
#include "awards/window/rows/awards_cell_abstract.h"
#include "base/enum_names.h"
#include "base/fields.h"
#include "base/files.h"
#include "base/json.h"
#include "core/utils/z_time.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/data/daily_records.h"
#include "daily_challenge/screens/cup_window.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_host.h"
#include "liveops/map/live_ops_map_screen_vc.h"
#include "liveops/map/map_controller.h"
#include "liveops/map/map_level.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/model/live_ops_level_progress.h"
#include "liveops/ui/banner/live_ops_banner.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"
#include "preparation_event/ui/widgets/button_with_themed_selection_states.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "preparation_event/view/event_preparation_screen_view.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "storage/serializer/container_frame.h"
#include "support/app/feature_controllers.h"
#include "support/app/preparation_journey.h"
#include "support/engine/stage.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/ui/banner/tournaments_banner.h"
#include "ui/banner/base_banner.h"

namespace tessaly::test {
namespace {

using game_screen::WinStatus;

/// Well inside the two days in which a feature still tells a player how it ended, and past them.
constexpr double kSoonAfterSeconds = 3600;
constexpr double kTwoDaysAfterSeconds = 49 * 3600;
/// After the calibration's three.
constexpr int kTournamentWins = 12;
constexpr std::uint32_t kPreparationAward = 3001;

tournaments::TournamentsController& Tournaments() {
  return *tournaments::TournamentsController::Instance();
}

liveops::LiveOpsController& LiveOps() {
  liveops::LiveOpsController* controller = TryLiveOps();
  if (!controller) throw base::InvalidOperationError("The live-ops controller is not bound");
  return *controller;
}

/// The awards that the player has won, whatever their kind.
std::set<std::uint32_t> WonAwards() {
  const auto& data = AppTest::Service<awards::AwardsManager>().DataManager().Data();
  std::set<std::uint32_t> won;
  for (const auto& award : data.EventModels) {
    if (award->IsAccepted()) won.insert(award->AwardId);
  }
  for (const auto& award : data.ChallengeModels) {
    if (award->IsAccepted()) won.insert(award->AwardId);
  }
  return won;
}

/// The files of a data folder that carry a check: the settings' copies, and the stored containers.
struct Checked {
  int settings = 0;
  int containers = 0;
};

/// Takes the check out of every file of `folder` that has one, leaving the bytes that the version before the checks
/// wrote: a settings copy without the white space after its text, a stored container without its last eight bytes.
Checked TakeOutChecks(const base::Path& folder) {
  Checked taken;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (!file.is_regular_file()) continue;
    base::Bytes bytes = base::ReadFile(file.path());
    std::size_t size = bytes.size();
    if (file.path().filename().string().starts_with("settings.json_back")) {
      size = base::AsText(bytes).find_last_not_of(" \t\r\n") + 1;
      taken.settings += size < bytes.size();
    } else {
      size = storage::container_frame::WithoutCheck(bytes).bytes.size();
      taken.containers += size < bytes.size();
    }
    if (size == bytes.size()) continue;
    bytes.resize(size);
    base::WriteFile(file.path(), bytes);
  }
  return taken;
}

std::set<std::uint32_t> Added(const std::set<std::uint32_t>& before, const std::set<std::uint32_t>& after) {
  std::set<std::uint32_t> added;
  std::ranges::set_difference(after, before, std::inserter(added, added.end()));
  return added;
}

}  // namespace

const std::vector<TimeTravel::Chapter>& TimeTravel::Chapters() {
  static const std::vector<Chapter> chapters = {
      {"Tournament", &TimeTravel::PlayTournament, ""},
      {"LiveOps", &TimeTravel::PlayLiveOps, ""},
      {"DailyChallengeMonth", &TimeTravel::PlayDailyChallengeMonth, ""},
      {"PreparationEvent", &TimeTravel::PlayPreparationEvent, ""},
      {"IdleSeason", &TimeTravel::LiveIdleSeason, ""},
  };
  return chapters;
}

std::vector<TimeTravel::Chapter> TimeTravel::WaitingChapters() {
  std::vector<Chapter> waiting;
  std::ranges::copy_if(Chapters(), std::back_inserter(waiting), [](const Chapter& c) { return !c.missing.empty(); });
  return waiting;
}

TimeTravel::~TimeTravel() {
  CurrentStage() = _stageBefore;
}

void TimeTravel::BootOnce() {
  if (std::exchange(_isBooted, true)) return;
  if (const char* device = std::getenv("TESSALY_JOURNEY_DEVICE")) {
    CurrentStage().device = device;
    Restart();
  }
  BootToTournaments();
  RunUntil([] { return Tournaments().CurrentTournament() != nullptr; }, 30);
  RunUntil([] { return LiveOps().CurrentEvent() && LiveOps().CurrentEvent()->CanShowFullUi(); }, 30);
  // Both players have seen the banners of the season's first day.
  Restart();
  CopyDataTo(_idle / "data");
  Boot();
  RunUntil([] { return Tournaments().CurrentTournament() != nullptr; }, 30);
}

void TimeTravel::KillAndTravelTo(base::DateTime moment) {
  Kill();
  Clock().SetWall(std::chrono::system_clock::from_time_t(moment.ToUnixSeconds()));
  Boot();
}

std::string TimeTravel::AwaitOneOf(const std::vector<std::string_view>& screens, double limit) {
  RunUntil([&] { return std::ranges::find(screens, TopScreen()) != screens.end(); }, limit);
  return TopScreen();
}

void TimeTravel::CloseMenuPopUps() {
  for (int popup = 0; popup < 8; ++popup) {
    RunUntil([] { return !TopScreen().empty(); }, 30);
    // The features' pop-ups at the menu take their turns, a moment apart.
    RunSeconds(2);
    if (TopScreen() == "main_screen") return;
    PressBack();
  }
  AwaitScreen("main_screen");
}

void TimeTravel::StageWinIn(game::GameMode mode) {
  auto& matches = Service<game::MatchProfileManager>();
  const game::GameMode before = matches.ActiveGameMode();
  matches.UpdateGameMode(mode);
  StageLastMove(WinStatus::Win);
  matches.UpdateGameMode(before);
}

void TimeTravel::WinStagedMatch() {
  AwaitScreen("game_screen");
  WaitForPlayerTurn();
  PlayWord(kLastWord);
  RunUntil([] { return !TopScreen().empty() && TopScreen() != "game_screen"; });
}

std::string TimeTravel::StoredState() {
  std::ostringstream state;
  state << "screen " << TopScreen() << "\n";
  const auto& profile = Service<game::GameProfileManager>();
  for (const game::GameMode mode : {game::GameMode::Default, game::GameMode::DailyChallenge, game::GameMode::LiveOps,
                                    game::GameMode::EventsCoreBase}) {
    state << "levels of " << base::EnumName(mode) << ": " << profile.GetLevelsCompleted(mode) << " won, "
          << profile.GetLevelsFinished(mode) << " finished, " << profile.GetLevelsAttempts(mode) << " begun\n";
  }
  state << "ladder " << profile.DefaultModeLevelId() << ", hints " << profile.HintsCount() << "\n";

  if (const tournaments::TournamentEvent* tournament = Tournaments().CurrentTournament()) {
    const auto& progress = tournament->Data().Progress();
    state << "tournament " << tournament->Id() << ": state " << base::EnumName(tournament->State())
          << ", calibration games left " << tournament->CalibrationGamesLeft() << ", score "
          << tournament->LocalTotalScore() << ", pending " << progress.PendingScore << ", seen ranks "
          << progress.SeenPlayerRanks.size() << ", flags";
    for (const auto& [key, value] : progress.CustomValues) state << " " << key << "=" << value;
    state << "\n";
  }

  liveops::LiveOpsController& live = LiveOps();
  if (live.CommonProgress() && live.CommonProgress()->IsInitialized()) {
    state << "live-ops " << base::ToJson(base::ToValue(live.CommonProgress()->Record())) << "\n";
  }
  if (const liveops::LiveOpsEvent* event = live.CurrentEvent()) {
    state << "live-ops event " << base::ToJson(base::ToValue(event->Progress())) << "\n";
    if (const auto* levels = event->GetAllLevels()) {
      state << "its levels " << base::ToJson(base::ToValue(*levels)) << "\n";
    }
  }

  const auto daily = Service<shell::IDailyChallengeFacade>().DailyChallengeController();
  if (daily && daily->Data()) state << "daily " << base::ToJson(base::ToValue(*daily->Data())) << "\n";

  if (const auto event = PreparationJourney::Event()) {
    auto& data = event->EventData();
    state << "preparation " << event->EventId() << ": state " << base::EnumName(event->State()) << ", level "
          << event->CurrentLevelIndex() << " (" << data.CurrentLevelId() << ", " << data.CurrentLevelProgress()
          << "), awarded " << event->LastAwardedLevelIndex() << ", flags " << data.AdditionalFlags() << "\n";
  }

  const auto& awards = Service<awards::AwardsManager>().DataManager().Data();
  state << "awards";
  for (const auto& award : awards.EventModels) state << " " << award->AwardId << ":" << base::EnumName(award->State);
  for (const auto& award : awards.ChallengeModels) {
    state << " " << award->AwardId << ":" << base::EnumName(award->State);
  }
  state << "\n";
  return state.str();
}

void TimeTravel::ExpectTheSameReadWithoutChecks() {
  const TempFolder checked;
  const TempFolder unchecked;
  CopyDataTo(checked / "data");
  CopyDataTo(unchecked / "data");
  const Checked taken = TakeOutChecks(unchecked / "data");
  ASSERT_GT(taken.settings, 0);
  ASSERT_GT(taken.containers, 0);
  const auto readFrom = [this](const base::Path& folder) {
    Restart();
    UseDataFrom(folder);
    ClearAnalyticsEvents();
    Boot();
    RunSeconds(5);
    return StoredState();
  };
  const std::string asWritten = readFrom(checked / "data");
  EXPECT_EQ(readFrom(unchecked / "data"), asWritten);
  EXPECT_THAT(HandledExceptions(), testing::IsEmpty()) << "a folder without checks is not damaged";
  Restart();
  UseDataFrom(checked / "data");
}

void TimeTravel::PlayTournament() {
  BootOnce();
  const std::string first = Tournaments().CurrentTournament()->Id();
  Qualify();
  TapAndAwait("panel/buttons/ok", "win_screen");
  // Each win scores 1: enough of them for a place among the medals when the rivals have played their all.
  for (int win = 0; win < kTournamentWins; ++win) FinishLevel(WinStatus::Win);
  TapAndAwait("buttons/main", "main_screen");
  // Mid-tournament, with the calibration done and a score to send.
  ASSERT_NO_FATAL_FAILURE(ExpectTheSameReadWithoutChecks());

  KillAndRelaunch();
  RunUntil([] { return Tournaments().CurrentTournament() != nullptr; }, 30);
  EXPECT_EQ(Tournaments().CurrentTournament()->CalibrationGamesLeft(), 0) << "the calibration survives a kill";
  const std::set<std::uint32_t> before = WonAwards();

  const auto finish = base::DateTime::FromUnixSeconds(Tournaments().CurrentTournament()->FinishDate());
  // The idle player never scored, and so hears nothing of its end.
  _ends.push_back({"the tournament", finish, "main_screen"});
  KillAndTravelTo(finish.AddSeconds(60));
  const std::string end = AwaitOneOf({"tournaments_finish_award", "tournaments_finish_awards"});
  PressBack();
  AwaitScreen("main_screen", 30);
  const std::set<std::uint32_t> medals = Added(before, WonAwards());
  EXPECT_FALSE(medals.empty()) << "the finish pop-up " << end << " gave no medal";
  _won.insert(medals.begin(), medals.end());

  RunSeconds(5);
  const tournaments::TournamentEvent* next = Tournaments().CurrentTournament();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next->Id(), first);
  const auto banner = FindNode("tournaments").GetComponent<tournaments::TournamentsBanner>();
  EXPECT_EQ(banner->State(), ui::BannerState::Active) << "the next tournament is in the banner";
}

void TimeTravel::PlayLiveOps() {
  BootOnce();
  RunUntil([] { return LiveOps().CurrentEvent() && LiveOps().CurrentEvent()->CanShowFullUi(); }, 30);
  ASSERT_EQ(LiveOps().CurrentEvent()->EventType(), liveops::LiveOpsEventType::map) << "the week begins with its map";
  const base::DateTime mapFinish = LiveOps().CurrentEvent()->FinishDate();
  OpenLiveOpsScreen();

  // The first level by a tap on the map.
  const auto map = LiveOps().WindowsManager()->GetTop().As<liveops::LiveOpsMapScreenVc>();
  ASSERT_TRUE(map);
  // It deals its own board: the match is staged on it, and the level asked for again continues that match.
  Tap(map->Map().Levels().front()->GetNode());
  AwaitScreen("game_screen");
  StageLastMove(WinStatus::Win);
  const std::string first = LiveOps().CurrentEvent()->GetAllLevels()->front().LevelId;
  auto again = std::make_shared<liveops::PlayRequestData>();
  again->LevelId = first;
  LiveOps().AppStateSender()->RequestLevelStart(again);
  RunSeconds(2);
  WinStagedMatch();
  const auto isWon = [](std::string_view level) {
    return LiveOps().CurrentEvent()->GetLevel(level)->State == liveops::LiveOpsLevelState::Complete;
  };
  RunUntil([&] { return isWon(first); });
  RunSeconds(3);

  KillAndRelaunch();
  RunUntil([] { return LiveOps().CurrentEvent() && LiveOps().CurrentEvent()->CanShowFullUi(); }, 30);
  EXPECT_TRUE(isWon(first)) << "the won level survives a kill";
  const std::set<std::uint32_t> before = WonAwards();
  // The levels left as the shell reports a won one, the medals coming at their levels.
  for (const liveops::LiveOpsLevel& level : *LiveOps().CurrentEvent()->GetAllLevels()) {
    if (isWon(level.LevelId)) continue;
    LiveOps().CurrentEvent()->SetLevelComplete(level.LevelId);
    RunFrames();
  }
  RunSeconds(2);
  KillAndRelaunch();
  // Told on the next launch, over the menu.
  AwaitOneOf({"all_finished_event_popup"});
  Tap(FindNode("panel/ok"));
  AwaitScreen("main_screen");
  const std::set<std::uint32_t> explorer = Added(before, WonAwards());
  EXPECT_EQ(explorer, (std::set<std::uint32_t>{2001, 2002, 2003})) << "the map's three Explorer medals";
  _won.insert(explorer.begin(), explorer.end());
  _ends.push_back({"the map", mapFinish, "nothing_finished_event_popup"});

  // Once the map is won, the week's postcard event takes its place.
  RunUntil(
      [] {
        const liveops::LiveOpsEvent* event = LiveOps().CurrentEvent();
        return event && event->EventType() == liveops::LiveOpsEventType::postcard && event->CanShowFullUi();
      },
      60);
  OpenLiveOpsScreen();
  // Its row of postcards, swiped one card on.
  DragBy(FindNode("postcard_screen/row/viewport"), {-0.6f * float(engine::Device::ScreenWidth()), 0});
  RunSeconds(1);
  // The back key leaves it, as on every screen.
  PressBack();
  AwaitScreen("main_screen");
}

void TimeTravel::OpenLiveOpsScreen() {
  RunUntil([] {
    const auto banner = TryFindNode("liveops");
    return banner && banner->GetComponent<liveops::LiveOpsBanner>()->State() == liveops::LiveOpsBannerState::Active;
  });
  TapCarouselBanner("liveops/banner/play");
  // The first visit's tutorial, or a reward still to be seen, comes a moment later over the screen.
  RunSeconds(1.5);
  for (int popup = 0; popup < 8; ++popup) {
    if (TopScreen() == "event_tutorial_popup") {
      Tap(FindNode("panel/next"));
    } else if (TopScreen() == "event_reward_popup") {
      PressBack();
    } else {
      break;
    }
    RunSeconds(1);
  }
  AwaitOneOf({"event_screen"});
}

void TimeTravel::PlayDailyChallengeMonth() {
  BootOnce();
  // The month after today's, from its first day, so that the clock only moves on from the chapters before.
  const base::DateTime today = core::ZTime::UtcNow();
  const base::DateTime month =
      base::DateTime(today.Year(), today.Month(), 1, 12, 0, 0, base::DateTimeKind::Utc).AddMonths(1);
  const int days = base::DateTime::DaysInMonth(month.Year(), month.Month());
  for (int day = 1; day <= days; ++day) {
    SCOPED_TRACE(day);
    KillAndTravelTo(month.AddDays(day - 1));
    CloseMenuPopUps();
    // A daily match belongs to its day: today's is begun, left at the move before its last, and continued.
    TapCarouselBanner("dc_banner/daily");
    AwaitScreen("game_screen", 30);
    WaitForPlayerTurn();
    StageLastMove(WinStatus::Win);
    TapAndAwait("navigation/back", "main_screen");
    TapCarouselBanner("dc_banner/daily");
    WinStagedMatch();
    ASSERT_EQ(TopScreen(), "dc_win_screen");
    // Its button flies the star into the calendar.
    Tap(FindNode("dc_win_screen/ok"));
    AwaitOneOf({"dc_calendar", "dc_tutorial", "dc_get_award"});
    RunSeconds(3);
    // The first visit's tutorial, and on the month's last day the cup window, come over the calendar.
    for (int i = 0; i < 4 && TopScreen() != "dc_calendar"; ++i) {
      if (TopScreen() == "dc_get_award") {
        auto& cup = FindComponent<daily_challenge::DailyChallengeCupWindow>("dc_get_award");
        RunUntil([&] { return cup.CanBeClosed(); });
        Tap(FindNode("dc_get_award/collect"));
      } else {
        PressBack();
      }
      RunSeconds(2);
    }
    // A tablet's tab bar names its buttons apart.
    Tap(FindNode(TryFindNode("dc_calendar/tabs/main_tablet") ? "dc_calendar/tabs/main_tablet"
                                                             : "dc_calendar/tabs/main"));
    CloseMenuPopUps();
    EXPECT_EQ(Service<shell::IDailyChallengeFacade>().DailyChallengeController()->GetCompletedDaysForMonth(month), day);
  }
  const auto cup = static_cast<std::uint32_t>(month.Year() * 100 + month.Month());
  EXPECT_TRUE(WonAwards().contains(cup));
  _won.insert(cup);
  _ends.push_back({"the daily month", month.AddDays(days), "main_screen"});
}

void TimeTravel::PlayPreparationEvent() {
  BootOnce();
  const std::set<std::uint32_t> before = WonAwards();
  // Each level from a fresh launch, by the banner: after a match the Menu scene's windows cannot open the event's
  // screen yet, from the win screen's button or from the banner.
  for (int level = 0; !WonAwards().contains(kPreparationAward); ++level) {
    ASSERT_LT(level, 40) << "the event never ends";
    // Halfway along the square, with every other feature played to its end.
    if (level == 2) {
      ASSERT_NO_FATAL_FAILURE(ExpectTheSameReadWithoutChecks());
    }
    KillAndRelaunch();
    CloseMenuPopUps();
    if (WonAwards().contains(kPreparationAward)) break;
    OpenPreparationScreen();
    if (WonAwards().contains(kPreparationAward)) break;
    StageWinIn(game::GameMode::EventsCoreBase);
    auto& action = PreparationJourney::Screen()->View().ActionButton();
    RunUntil([&] { return action.Interactable(); }, 30);
    Tap(action.GetNode());
    WinStagedMatch();
  }
  EXPECT_EQ(Added(before, WonAwards()), std::set<std::uint32_t>{kPreparationAward});
  _won.insert(kPreparationAward);
}

void TimeTravel::OpenPreparationScreen() {
  RunUntil([] { return PreparationJourney::Banner() && PreparationJourney::Banner()->GetNode().IsActiveInHierarchy(); },
           30);
  TapCarouselBanner(*PreparationJourney::Banner()->PlayButton());
  RunSeconds(1.5);
  // The first visit's tutorial, and at the end the finish popup, come over the screen.
  for (int popup = 0; popup < 8 && TopScreen() != "ge_screen"; ++popup) {
    // The tutorial's button turns its pages, and then closes it.
    TopScreen() == "events_tutorial_common" ? Tap(FindNode("events_tutorial_popup/panel/button")) : PressBack();
    RunSeconds(1);
  }
  AwaitOneOf({"ge_screen"});
}

void TimeTravel::LiveIdleSeason() {
  BootOnce();
  const TempFolder played;
  CopyDataTo(played / "data");
  for (const End& end : _ends) {
    SCOPED_TRACE(std::string(end.feature));
    Restart();
    UseDataFrom(_idle / "data");
    KillAndTravelTo(end.at.AddSeconds(kSoonAfterSeconds));
    RunSeconds(5);
    EXPECT_EQ(TopScreen(), end.soonAfter);
    RunSeconds(5);

    Restart();
    UseDataFrom(_idle / "data");
    KillAndTravelTo(end.at.AddSeconds(kTwoDaysAfterSeconds));
    RunSeconds(5);
    EXPECT_EQ(TopScreen(), "main_screen") << "two days after its end, it says nothing";
  }
  Restart();
  UseDataFrom(played / "data");
  Boot();
}

std::set<std::uint32_t> TimeTravel::AwardsInWindow() {
  TapAndAwait("bar/awards", "awards_screen");
  RunSeconds(1);
  std::set<std::uint32_t> shown;
  // The rows are recycled: the list is scrolled down a screen at a time.
  const auto collect = [&shown, this] {
    for (int page = 0; page < 4; ++page) {
      base::Ref<engine::Node> row;
      for (const auto& cell : engine::SceneRoot().GetComponentsInChildren<awards::AwardsCellAbstract>()) {
        if (!cell->GetNode().IsActiveInHierarchy() || !cell->Award()) continue;
        shown.insert(cell->Award()->AwardId);
        row = &cell->GetNode();
      }
      if (!row) return;
      DragBy(*row, {0, 0.5f * float(engine::Device::ScreenHeight())});
      RunSeconds(1);
    }
  };
  collect();
  // The events' tab.
  Tap(FindNode("switch/items").Child(1));
  RunSeconds(1);
  collect();
  EscapeAndAwait("main_screen");
  return shown;
}

void TimeTravel::ExpectAwardsWindowInEachLanguage() {
  ASSERT_FALSE(_won.empty());
  for (const char* language : {"en-US", "ar-EG"}) {
    SCOPED_TRACE(language);
    CurrentStage().language = language;
    KillAndRelaunch();
    CloseMenuPopUps();
    // A set of medals shows its best; a lesser one of the set is behind it.
    std::set<std::uint32_t> best;
    const auto& manager = Service<awards::AwardsManager>();
    for (const auto& award : manager.GetEventsAwards()) best.insert(award->AwardId);
    for (const auto& award : manager.GetChallengesAwards()) best.insert(award->AwardId);
    std::set<std::uint32_t> expected;
    std::ranges::set_intersection(best, _won, std::inserter(expected, expected.end()));
    const std::set<std::uint32_t> shown = AwardsInWindow();
    std::set<std::uint32_t> shownOfWon;
    std::ranges::set_intersection(shown, _won, std::inserter(shownOfWon, shownOfWon.end()));
    EXPECT_EQ(shownOfWon, expected);
  }
}

}  // namespace tessaly::test
