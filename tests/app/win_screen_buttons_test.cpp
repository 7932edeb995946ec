#include <gmock/gmock.h>

#include "base/format.h"
#include "core/data/data_provider.h"
#include "events/processing/public_api/event_play_records.h"
#include "game/saving/match_profile_manager.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_host.h"
#include "liveops/model/live_ops_event.h"
#include "preparation_event/event/preparation_event.h"
#include "shell/features/i_live_ops_facade.h"
#include "shell/modes/game_data.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/windows/game/game_window_controller.h"
#include "support/app/live_ops_journey.h"
#include "support/app/preparation_journey.h"
#include "support/game_screen/match_player.h"

namespace tessaly::test {
namespace {

using game::GameMode;
using game_screen::WinStatus;

enum class Mode { Ladder, Trail, Postcards, Square };

struct ButtonsCase {
  Mode mode;
  WinStatus result;
  /// Of the level played, on the screen, and of the level that its first button names.
  int played;
  int named;
  /// Over the match that the first button starts: the ladder's level, a live-ops level's id, and nothing for the
  /// square's, whose mode names its levels nowhere.
  const char* header;
};

std::string NameOf(const ButtonsCase& c) {
  static constexpr const char* kModes[] = {"Ladder", "Trail", "Postcards", "Square"};
  return std::string(kModes[static_cast<int>(c.mode)]) + (c.result == WinStatus::Win ? "Won" : "Lost");
}

/// A level of each mode played to its end on the result screen, as a player meets it: the level numbered by its place
/// among its own mode's levels (a week's trail, its postcards, a season of the square), a first button that names the
/// level to play next and starts it, and "Main menu", which opens the main menu whatever the mode.
class WinScreenButtons : public PreparationJourney, public testing::WithParamInterface<ButtonsCase> {
 public:
  static liveops::LiveOpsController& LiveOps() { return LiveOpsJourney::Controller(); }

  void AwaitLiveOps(liveops::LiveOpsEventType type) {
    RunUntil([type] { return LiveOpsJourney::ShowsEvent(type); }, 60);
  }

  /// Stores a match of the live-ops level whose last word gives `result`, and starts that level as its screen does.
  void PlayLiveOpsLevel(const std::string& id, WinStatus result) {
    Service<game::MatchProfileManager>().UpdateGameMode(GameMode::LiveOps);
    StageLastMove(result);
    // Noted as that level's match, so that the level goes on with it rather than deal its own board.
    Service<core::IDataProvider>().SetValue("SavedMatchLevel_liveops",
                                            Service<shell::ILiveOpsFacade>().MatchLevelKey(id));
    auto request = std::make_shared<liveops::PlayRequestData>();
    request->LevelId = id;
    LiveOps().AppStateSender()->RequestLevelStart(request);
    EndStagedMatch();
  }

  void PlaySquareLevel(WinStatus result) {
    Service<game::MatchProfileManager>().UpdateGameMode(GameMode::EventsCoreBase);
    StageLastMove(result);
    Event()->LevelsStrategy().RequestLevel(std::nullopt);
    EndStagedMatch();
  }

  void EndStagedMatch() {
    AwaitScreen("game_screen");
    WaitForPlayerTurn();
    PlayWord(kLastWord);
    RunUntil([] { return !ActiveScreen().empty() && ActiveScreen() != "game_screen"; });
    // What else a win may bring first: the rating prompt, the tournament's calibration.
    for (int popup = 0; popup < 4 && ActiveScreen() != "win_screen" && ActiveScreen() != "lose_screen"; ++popup) {
      Windows().Back();
      RunSeconds(1);
    }
    RunSeconds(1);
  }

  /// From a fresh folder to the result screen of the case's level.
  void PlayTheCase() {
    const ButtonsCase& c = GetParam();
    switch (c.mode) {
      case Mode::Ladder:
        BootToMenu();
        FinishLevel(c.result);
        RunSeconds(1);
        break;
      case Mode::Trail:
        BootToMenu();
        AwaitLiveOps(liveops::LiveOpsEventType::map);
        for (int n = 1; n < c.played; ++n) LiveOps().CurrentEvent()->SetLevelComplete(base::Format("m{0:00}", n));
        PlayLiveOpsLevel(base::Format("m{0:00}", c.played), c.result);
        break;
      case Mode::Postcards:
        BootToMenu();
        // Last week's trail and a few of its levels first, which number no postcard.
        AwaitLiveOps(liveops::LiveOpsEventType::map);
        PlayLiveOpsLevel("m01", WinStatus::Win);
        LiveOps().SetEventFinished(LiveOps().CurrentEvent()->Id());
        LiveOps().UpdateState(true);
        AwaitLiveOps(liveops::LiveOpsEventType::postcard);
        PlayLiveOpsLevel(base::Format("p{0:00}", c.played), c.result);
        break;
      case Mode::Square:
        BootWithBalance();
        WinLevels(c.played - 1);
        PlaySquareLevel(c.result);
        break;
    }
    ASSERT_EQ(ActiveScreen(), c.result == WinStatus::Win ? "win_screen" : "lose_screen");
  }
};

TEST_P(WinScreenButtons, NumberTheLevelInItsOwnModeAndMainMenuOpensTheMainMenu) {
  const ButtonsCase& c = GetParam();
  PlayTheCase();
  EXPECT_EQ(TextOf("content/body/page/scroll/content/summary/block/level"), base::Format("Level {0}", c.played));
  EXPECT_EQ(TextOf("buttons/next/subtitle"), base::Format("Level {0}", c.named));
  Tap(FindNode("buttons/main"));
  RunSeconds(2);
  EXPECT_EQ(TopScreen(), "main_screen");
}

TEST_P(WinScreenButtons, TheButtonThatNamesALevelStartsIt) {
  const ButtonsCase& c = GetParam();
  PlayTheCase();
  Tap(FindNode("buttons/next"));
  AwaitScreen("game_screen", 10);
  EXPECT_EQ(TextOf("navigation/title"), c.header);
  const shell::GameDataPtr& started = Service<shell::GameModeController>().GameData();
  switch (c.mode) {
    case Mode::Ladder:
      EXPECT_EQ(started->GameMode, GameMode::Default);
      break;
    case Mode::Trail:
    case Mode::Postcards: {
      const auto* level = dynamic_cast<const shell::LiveOpsGameData*>(started.get());
      ASSERT_NE(level, nullptr);
      EXPECT_EQ(Service<shell::ILiveOpsFacade>().LevelNumber(level->LevelId), c.named);
      break;
    }
    case Mode::Square: {
      const auto* level = dynamic_cast<const shell::EventsCoreGameData*>(started.get());
      ASSERT_NE(level, nullptr);
      EXPECT_EQ(level->EventPlayRequest->LevelNum, static_cast<std::uint32_t>(c.named));
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, WinScreenButtons,
                         testing::Values(ButtonsCase{Mode::Ladder, WinStatus::Win, 2, 3, "Level 3"},
                                         ButtonsCase{Mode::Ladder, WinStatus::Lose, 2, 2, "Level 2"},
                                         ButtonsCase{Mode::Trail, WinStatus::Win, 2, 3, "m03"},
                                         ButtonsCase{Mode::Trail, WinStatus::Lose, 1, 1, "m01"},
                                         ButtonsCase{Mode::Postcards, WinStatus::Win, 1, 2, "p02"},
                                         ButtonsCase{Mode::Postcards, WinStatus::Lose, 2, 2, "p02"},
                                         ButtonsCase{Mode::Square, WinStatus::Win, 3, 4, ""},
                                         ButtonsCase{Mode::Square, WinStatus::Lose, 1, 1, ""}),
                         [](const auto& info) { return NameOf(info.param); });

// The square moves on once the win is on the disk, which a full disk can hold back: until then its next level is not
// the current one, and the button shows the square rather than deal the level just won again.
class SquareWinScreen : public PreparationJourney {};

TEST_F(SquareWinScreen, ItsNextLevelBeforeTheWinIsCountedShowsTheSquare) {
  BootWithBalance();
  WinEventLevel();
  for (int popup = 0; popup < 4 && ActiveScreen() != "win_screen"; ++popup) {
    Windows().Back();
    RunSeconds(1);
  }
  ASSERT_EQ(TextOf("buttons/next/subtitle"), "Level 2");
  Event()->SetCurrentLevel(0, 0);
  Tap(FindNode("buttons/next"));
  RunUntil([] { return IsTutorialLive() || IsScreenLive(); }, 20);
  EXPECT_FALSE(Windows().IsOpened<shell::GameWindowController>());
}

}  // namespace
}  // namespace tessaly::test
