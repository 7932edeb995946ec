#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>

#include "awards/core/awards_manager.h"
#include "awards/data/awards_data_manager.h"
#include "backend/protocols/tournaments/tournament_players.h"
#include "backend/protocols/tournaments/tournament_schedule.h"
#include "base/files.h"
#include "core/data/data_provider.h"
#include "engine/device/device.h"
#include "engine/text/label.h"
#include "game/rules/game_mode.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/model/live_ops_event.h"
#include "preparation_event/event/preparation_event.h"
#include "shell/modes/game_data.h"
#include "shell/modes/game_mode_controller.h"
#include "support/app/live_ops_journey.h"
#include "support/app/preparation_journey.h"
#include "support/app/tournaments_journey.h"
#include "support/base/file_faults.h"
#include "support/faults/standing.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/backend/tournaments_backend_controller.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"

namespace tessaly::shell {
namespace {

using namespace test;
using game_screen::WinStatus;

class FullDiskJourneys : public JourneyTest {
 public:
  static std::vector<std::string> PopupTexts() {
    std::vector<std::string> texts;
    for (const auto& label : FindNode("panel").GetComponentsInChildren<engine::Label>()) texts.push_back(label->Text());
    return texts;
  }

  /// Level 12's match, one word from its win, numbered as a new match of the level would be.
  void StartTheLevelOneWordFromItsWin() {
    BootToMenu(12);
    StageLastMove(WinStatus::Win);
    Service<game::MatchProfileManager>().MatchProfileData()->Number = 12;
    Service<game::MatchProfileManager>().SaveDataNow();
    StartLevel();
  }

  /// From the next write on, the disk is full; the winning word, and the alert that the save of its result brings.
  void WinOnAFullDisk(FileFaults& disk) {
    disk.FailFrom(1, ENOSPC);
    SetFreeSpace(0);
    PlayWord(kLastWord);
    AwaitScreen("storage_full_popup", 20);
  }
};

/// How long after space is freed the game ends, and whether it quits or is killed.
struct Ending {
  const char* name;
  double secondsAfterFreeing;
  bool isKilled;
};

class FreedBeforeTheEnd : public FullDiskJourneys, public testing::WithParamInterface<Ending> {};

// The retries every five seconds keep it even if nothing is written on the way out; a quit at once writes it then.
TEST_P(FreedBeforeTheEnd, ALevelWonOnAFullDiskIsKept) {
  ExpectError("settings.json");
  StartTheLevelOneWordFromItsWin();
  {
    FileFaults disk;
    // The player hears of it once, over the match or its result, and plays on.
    WinOnAFullDisk(disk);
    EXPECT_EQ(TextOf("panel/title"), "Storage full");
    EXPECT_THAT(PopupTexts(), testing::Contains(testing::HasSubstr("Your progress is kept")));
    Tap(FindNode("panel/buttons/button1"));
    AwaitScreen("win_screen", 20);
    EXPECT_EQ(Service<game::GameProfileManager>().GetUserDisplayLevel(game::GameMode::Default), 13);
    EscapeAndAwait("main_screen");
    EXPECT_EQ(TextOf("new_game/subtitle"), "Level 13");
    RunSeconds(12);
    SetFreeSpace(std::int64_t{1} << 34);
  }
  RunSeconds(GetParam().secondsAfterFreeing);
  GetParam().isKilled ? KillAndRelaunch() : Relaunch();
  AwaitScreen("main_screen");
  EXPECT_FALSE(Service<game::MatchProfileManager>().HasDefaultProgress());
  EXPECT_EQ(TextOf("new_game/subtitle"), "Level 13");
  // Told once a run, and not again now that the disk has room.
  RunSeconds(6);
  EXPECT_EQ(ActiveScreen(), "main_screen");
}

// The alert comes over the match as it ends, and the player reads it while the match's closing animation ends beneath:
// the win, which the covered window did not hear, still leads to its result.
TEST_F(FullDiskJourneys, AnAlertLeftOpenPastTheEndOfTheMatchStillLeadsToItsResult) {
  ExpectError("settings.json");
  StartTheLevelOneWordFromItsWin();
  FileFaults disk;
  WinOnAFullDisk(disk);
  RunSeconds(10);
  EXPECT_EQ(ActiveScreen(), "storage_full_popup");

  Tap(FindNode("panel/buttons/button1"));
  AwaitScreen("win_screen", 20);
  EXPECT_EQ(Service<game::GameProfileManager>().GetUserDisplayLevel(game::GameMode::Default), 13);
}

// A save in the background fails over the menu, and a level then starts without the player, as a tournament's does:
// the match's scene takes the alert away with the menu's.
TEST_F(FullDiskJourneys, AnAlertThatASceneChangeTookAwayOpensAgainUntilThePlayerClosesIt) {
  BootToMenu(12);
  SetFreeSpace(0);
  // Only the saves find the disk full, so that the settings log nothing.
  base::SetFileFaultHook([](base::FileOperation operation, const base::Path& path) {
    const bool changes = operation != base::FileOperation::Read && operation != base::FileOperation::Remove;
    return changes && path.string().find("/save/") != std::string::npos ? ENOSPC : 0;
  });
  Service<game::GameProfileManager>().SaveData();
  AwaitScreen("storage_full_popup");
  EXPECT_TRUE(IsShown("new_game"));
  Service<GameModeController>().RequestGameStart(std::make_shared<DefaultGameData>(game::GameStartSource::MenuNewGame),
                                                 /*clearData=*/false);
  RunUntil([] { return IsShown("game") && ActiveScreen() == "storage_full_popup"; });

  Tap(FindNode("panel/buttons/button1"));
  AwaitScreen("game_screen");
  RunSeconds(6);
  EXPECT_EQ(ActiveScreen(), "game_screen");
  base::SetFileFaultHook({});
}

/// Whether space comes back before the game is killed.
enum class Disk { FreedBeforeTheEnd, NeverFreed };

/// A level that a feature counts, won on a full disk and then killed, as `Journey` reaches it. Freed before the end,
/// the relaunch finds the win kept and counted once; never freed, it finds the disk as full and all that was stored
/// before the win, with the match one word from it to be won again.
template <class Journey>
class FeatureWinOnAFullDisk : public Journey, public testing::WithParamInterface<Disk> {
 protected:
  FeatureWinOnAFullDisk() {
    // What the other writers on the way say of a full disk.
    for (const char* writer : {"settings.json", "zgas_cache"}) this->AllowError(writer);
  }
  ~FeatureWinOnAFullDisk() override { base::SetFileFaultHook({}); }

  bool IsFreed() const { return this->GetParam() == Disk::FreedBeforeTheEnd; }

  /// The mode's match one word from its win, numbered as a new match of its level would be.
  void StageTheWin(game::GameMode mode) {
    auto& match = JourneyTest::Service<game::MatchProfileManager>();
    match.UpdateGameMode(mode);
    this->StageLastMove(WinStatus::Win);
    match.MatchProfileData()->Number = JourneyTest::Service<game::GameProfileManager>().GetLevelsFinished(mode) + 1;
    match.SaveDataNow();
  }

  /// The winning word, with the game's data folder full from now on: the player is told once, and goes on to the
  /// result. The stand-in servers keep their data elsewhere.
  void WinOnAFullDisk() {
    base::SetFileFaultHook(
        [folder = engine::Device::DataFolder().string()](base::FileOperation operation, const base::Path& path) {
          const bool needsSpace = operation != base::FileOperation::Read && operation != base::FileOperation::Remove;
          return needsSpace && path.string().starts_with(folder) ? ENOSPC : 0;
        });
    JourneyTest::SetFreeSpace(0);
    PlayWord(JourneyTest::kLastWord);
    this->AwaitScreen("storage_full_popup", 20);
    Tap(FindNode("panel/buttons/button1"));
    this->RunUntil(
        [] {
          const std::string screen = JourneyTest::ActiveScreen();
          return !screen.empty() && screen != "game_screen" && screen != "storage_full_popup";
        },
        20);
  }

  /// The game plays on without telling again; then space comes back, or not, past a retry, and the game is killed.
  void KillAfterwards() {
    this->RunSeconds(12);
    EXPECT_NE(JourneyTest::ActiveScreen(), "storage_full_popup");
    if (IsFreed()) {
      FreeTheDisk();
      this->RunSeconds(8);
    }
    this->KillAndRelaunch();
    // On a disk that is still full, the new run tells once more, over the menu.
    this->RunUntil(
        [] {
          const std::string screen = JourneyTest::ActiveScreen();
          return screen == "main_screen" || screen == "storage_full_popup";
        },
        30);
    if (JourneyTest::ActiveScreen() == "storage_full_popup") {
      EXPECT_FALSE(IsFreed());
      Tap(FindNode("panel/buttons/button1"));
      this->AwaitScreen("main_screen");
    }
  }

  void FreeTheDisk() {
    base::SetFileFaultHook({});
    JourneyTest::SetFreeSpace(std::int64_t{1} << 34);
  }
};

using PreparationWinOnAFullDisk = FeatureWinOnAFullDisk<PreparationJourney>;

TEST_P(PreparationWinOnAFullDisk, ARewardLevelIsKeptWithItsGiftAndCountedOnce) {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  const int gift = RewardLevel(0);
  WinLevels(gift);
  RunSeconds(2);
  const int modeWins = Service<game::GameProfileManager>().GetLevelsCompleted(game::GameMode::EventsCoreBase);
  StageTheWin(game::GameMode::EventsCoreBase);
  Event()->LevelsStrategy().RequestLevel(std::nullopt);
  AwaitScreen("game_screen");
  WaitForPlayerTurn();
  const Standing before = Standing::Read();

  WinOnAFullDisk();
  EXPECT_EQ(Event()->CurrentLevelIndex(), gift) << "counted before it is stored";
  KillAfterwards();
  RunUntil([] { return Event() != nullptr; }, 30);
  if (!IsFreed()) {
    Service<game::MatchProfileManager>().UpdateGameMode(game::GameMode::EventsCoreBase);
    EXPECT_EQ(Standing::Read(), before) << Standing::Read() << '\n' << before;
    EXPECT_EQ(Event()->CurrentLevelIndex(), gift);
    FreeTheDisk();
    return;
  }
  EXPECT_EQ(Event()->CurrentLevelIndex(), gift + 1);
  EXPECT_EQ(Service<game::GameProfileManager>().GetLevelsCompleted(game::GameMode::EventsCoreBase), modeWins + 1);
  EXPECT_FALSE(Service<game::MatchProfileManager>().IsContinue());
  // The square presents the gift that the win brought.
  OpenScreen();
  RunSeconds(1);
  FinishPresentation();
  EXPECT_EQ(Event()->LastAwardedLevelIndex(), gift);
  EXPECT_EQ(Event()->CurrentLevelIndex(), gift + 1);
}

using TournamentsWinOnAFullDisk = FeatureWinOnAFullDisk<TournamentsJourney>;

/// The current tournament's calibration games left, and the games that are safe: taken by the server or saved to be
/// sent.
std::pair<int, int> TournamentCounts(const TestBackend& server) {
  const auto* controller = tournaments::TournamentsController::Instance();
  const auto tournament = controller ? controller->CurrentTournament() : nullptr;
  return {tournament ? tournament->CalibrationGamesLeft() : -1, Standing::Read(server).tournamentGames};
}

// Two calibration games on the full disk, whose results reach it together, then a tournament game.
TEST_P(TournamentsWinOnAFullDisk, CalibrationGamesAndATournamentGameAreCountedOnce) {
  BootToTournaments();
  for (const bool isCalibrated : {false, true}) {
    SCOPED_TRACE(isCalibrated ? "a tournament game" : "two calibration games");
    if (isCalibrated) {
      for (int win = TournamentCounts(Backend()).first; win > 0; --win) FinishLevel(WinStatus::Win);
      AwaitScreen("tournaments_calibration_finished_pop_up");
      TapAndAwait("panel/buttons/ok", "win_screen");
      TapAndAwait("buttons/main", "main_screen");
      RunSeconds(3);
    }
    const auto [left, games] = TournamentCounts(Backend());
    ASSERT_EQ(left, isCalibrated ? 0 : 3);
    StageTheWin(game::GameMode::Default);
    StartLevel();
    WinOnAFullDisk();
    const int wins = isCalibrated ? 1 : 2;
    if (wins == 2) {
      // The player plays on, and is not told again.
      StageTheWin(game::GameMode::Default);
      StartLevel();
      PlayWord(kLastWord);
      RunUntil([] { return !ActiveScreen().empty() && ActiveScreen() != "game_screen"; });
      EXPECT_NE(ActiveScreen(), "storage_full_popup");
    }
    EXPECT_EQ(TournamentCounts(Backend()), std::pair(left, games)) << "counted before it is stored";
    KillAfterwards();
    RunSeconds(5);
    const int counted = IsFreed() ? wins : 0;
    EXPECT_EQ(TournamentCounts(Backend()), std::pair(isCalibrated ? 0 : left - counted, games + counted));
    FreeTheDisk();
    if (!IsFreed()) return;
  }
}

using TournamentsLastGameOnAFullDisk = FeatureWinOnAFullDisk<TournamentsJourney>;

// A tournament's last game, won two minutes before its end on a full disk, is stored only after the end. The result
// waits for it: the place, the score and the medal that the player is told count it.
TEST_P(TournamentsLastGameOnAFullDisk, IsCountedInTheEndWithItsMedal) {
  using namespace backend::tournaments_schedule;
  const backend::Edition edition = TournamentCalendar().Nth(299);
  const std::int64_t end = edition.end.ToUnixSeconds();
  // The player's total before the last game: one short of the places that earn a medal, which the last game reaches.
  // Of equal totals the one reached first ranks first, as the server has it.
  std::vector<tournaments::TournamentsResponseTournamentLeaderboardData> rivals;
  for (const Rival& rival : RivalsOf(edition)) rivals.push_back(RowOf(rival, edition, end));
  const auto placeWith = [&](int total, std::int64_t reached) {
    return 1 + static_cast<int>(std::ranges::count_if(
                   rivals, [&](const auto& row) { return row.Ts > total || (row.Ts == total && row.Tt <= reached); }));
  };
  const auto earlierGame = [&](int game) { return edition.start.ToUnixSeconds() + 600 + 60 * game; };
  const int copper = kMedals[3].maxPlace;
  int before = 3;
  while (!(placeWith(before, earlierGame(before - 1)) > copper && placeWith(before + 1, end - 100) <= copper)) ++before;
  ASSERT_LT(before, 40);

  Clock().SetWall(std::chrono::system_clock::from_time_t(end - 6 * 3600));
  BootToTournaments();
  const auto* root = tournaments::TournamentsController::Instance();
  ASSERT_EQ(root->CurrentTournament()->Id(), "tn-299");
  Qualify();
  TapAndAwait("panel/buttons/ok", "win_screen");
  TapAndAwait("buttons/main", "main_screen");
  // The rest of the player's games, played earlier in the tournament on another device.
  Kill();
  for (const auto& file : std::filesystem::directory_iterator(Backend().DataFolder() / "tournaments" / "players")) {
    backend::tournaments_players::PlayerFile player = backend::tournaments_players::Read(file.path());
    for (int game = 3; game < before; ++game) player.Games.push_back({.Time = earlierGame(game), .Score = 1});
    backend::tournaments_players::Write(file.path(), player);
  }
  Boot();
  AwaitScreen("main_screen");
  RunSeconds(5);
  root = tournaments::TournamentsController::Instance();
  ASSERT_EQ(root->CurrentTournament()->TotalScore(), before);

  // A level takes a few seconds to start.
  Skip(static_cast<double>(end - 120 - root->Clock().ServerTimeStamp()));
  StageTheWin(game::GameMode::Default);
  StartLevel();
  WinOnAFullDisk();
  EXPECT_GT(end, root->Clock().ServerTimeStamp() + 100) << "won within the tournament";
  // Past the end, with the disk full.
  RunSeconds(180);
  EXPECT_EQ(root->BackendController().StoredResponse()->TournamentResult(), nullptr) << "the result waits";
  FreeTheDisk();
  // With the best game's board too, whose medal the player may earn as well.
  RunUntil([] { return ActiveScreen() == "tournaments_finish_award" || ActiveScreen() == "tournaments_finish_awards"; },
           60);

  const tournaments::TournamentEvent& ended = *root->CurrentTournament();
  EXPECT_EQ(ended.Id(), "tn-299");
  EXPECT_EQ(ended.TotalScore(), before + 1);
  const int place = ended.GetPlayerRank(0) + 1;
  EXPECT_LE(place, copper);
  ASSERT_FALSE(ended.Achievements().empty());
  EXPECT_EQ(ended.Achievements()[0].Type, tournaments::LeaderboardType::total_score);
  EXPECT_EQ(ended.Achievements()[0].Medal, tournaments::TrophyType::Copper);
  const auto finishes = AnalyticsEvents("tournaments_finish");
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes[0]["award_sum"], "copper");
  EXPECT_EQ(finishes[0]["place_sum"], std::to_string(place));
  const awards::EventAwardList won = Service<awards::AwardsManager>().GetEventsAwards();
  EXPECT_TRUE(std::ranges::any_of(won, [](const auto& award) { return award->AwardId == kMedals[3].awardId; }));
  EXPECT_EQ(Standing::Read(Backend()).tournamentGames, before + 1) << "the server holds the game once";
}

INSTANTIATE_TEST_SUITE_P(Journeys, TournamentsLastGameOnAFullDisk, testing::Values(Disk::FreedBeforeTheEnd));

using AwardWinOnAFullDisk = FeatureWinOnAFullDisk<LiveOpsJourney>;

// The map's fourth level brings a medal: the live-ops event grants it as the level is won, while the disk is full.
// Offline, so that the awards' server cannot give it back: the disk alone keeps it.
TEST_P(AwardWinOnAFullDisk, AnAwardThatAFeatureGrantsIsKeptOnce) {
  BootToMenu();
  RunUntil([&] { return Controller().CurrentEvent() && Controller().CurrentEvent()->CanShowFullUi(); });
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  Controller().CommonProgress()->CompleteTutorial(liveops::LiveOpsEventType::map);
  for (const std::string_view level : {"m01", "m02", "m03"}) Controller().CurrentEvent()->SetLevelComplete(level);
  RunSeconds(2);
  const auto medals = [] { return Service<awards::AwardsManager>().DataManager().Data().EventModels.size(); };
  const std::size_t before = medals();
  StageTheWin(game::GameMode::LiveOps);
  // As a match begun for the level notes it beside itself.
  Service<core::IDataProvider>().SetValue(
      "SavedMatchLevel_" + game::GameModeExtensions::ToSaveFolderString(game::GameMode::LiveOps), std::string("m04"));
  Service<GameModeController>().RequestGameStart(std::make_shared<LiveOpsGameData>("m04", game::GameMode::LiveOps),
                                                 /*clearData=*/false);
  AwaitScreen("game_screen");
  WaitForPlayerTurn();

  WinOnAFullDisk();
  EXPECT_EQ(medals(), before + 1);
  KillAfterwards();
  RunSeconds(3);
  EXPECT_EQ(medals(), before + (IsFreed() ? 1 : 0));
  FreeTheDisk();
}

const auto kDisks = testing::Values(Disk::FreedBeforeTheEnd, Disk::NeverFreed);
const auto kDiskName = [](const auto& info) {
  return info.param == Disk::FreedBeforeTheEnd ? "FreedBeforeTheEnd" : "NeverFreed";
};
INSTANTIATE_TEST_SUITE_P(Journeys, PreparationWinOnAFullDisk, kDisks, kDiskName);
INSTANTIATE_TEST_SUITE_P(Journeys, TournamentsWinOnAFullDisk, kDisks, kDiskName);
INSTANTIATE_TEST_SUITE_P(Journeys, AwardWinOnAFullDisk, kDisks, kDiskName);

INSTANTIATE_TEST_SUITE_P(Journeys, FreedBeforeTheEnd,
                         testing::Values(Ending{"KilledEightSecondsLater", 8, true}, Ending{"QuitAtOnce", 0, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tessaly::shell
