#include <gmock/gmock.h>

#include <cerrno>

#include "base/files.h"
#include "engine/text/label.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "shell/modes/game_data.h"
#include "shell/modes/game_mode_controller.h"
#include "support/app/journey_test.h"
#include "support/base/file_faults.h"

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

INSTANTIATE_TEST_SUITE_P(Journeys, FreedBeforeTheEnd,
                         testing::Values(Ending{"KilledEightSecondsLater", 8, true}, Ending{"QuitAtOnce", 0, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tessaly::shell
