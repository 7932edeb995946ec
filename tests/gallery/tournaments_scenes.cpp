#include "base/json.h"
#include "gallery/gallery.h"
#include "support/app/journey_test.h"

namespace tessaly::test {

// From a fresh data folder the menu's carousel shows the current tournament of the loopback backend.
GALLERY_SCENE(JourneyTest, tournaments_banner) {
  BootToMenu(12);
  RunSeconds(3);
}

// A tap on the banner of a tournament that the player has not qualified for: the tutorial comes first, once.
GALLERY_SCENE(JourneyTest, tournaments_tutorial) {
  BootToMenu(12);
  RunSeconds(3);
  TapAndAwait("tournaments/card", "tournaments_tutorial_popup");
  RunSeconds(1);
}

GALLERY_SCENE(JourneyTest, tournaments_calibration) {
  BootToMenu(12);
  RunSeconds(3);
  TapAndAwait("tournaments/card", "tournaments_tutorial_popup");
  for (int page = 0; page < 3; ++page) {
    Tap(FindNode("panel/button"));
    RunSeconds(1);
  }
  AwaitScreen("tournaments_calibration");
  RunSeconds(1);
}

// The third win of calibration.
GALLERY_SCENE(JourneyTest, tournaments_calibration_passed) {
  Options.plugins.remoteConfig = base::ParseJson(R"({"rate_us_enabled": 0})");
  BootToMenu(12);
  RunSeconds(3);
  for (int win = 0; win < 3; ++win) FinishLevel(game_screen::WinStatus::Win);
  AwaitScreen("tournaments_calibration_finished_pop_up");
  RunSeconds(1);
}

// After calibration the banner opens the board, scrolled to the player's highlighted row.
GALLERY_SCENE(JourneyTest, tournaments_leaderboards) {
  Options.plugins.remoteConfig = base::ParseJson(R"({"rate_us_enabled": 0})");
  BootToMenu(12);
  RunSeconds(3);
  for (int win = 0; win < 3; ++win) FinishLevel(game_screen::WinStatus::Win);
  AwaitScreen("tournaments_calibration_finished_pop_up");
  TapAndAwait("panel/buttons/ok", "win_screen");
  TapAndAwait("buttons/main", "main_screen");
  RunSeconds(2);
  TapAndAwait("tournaments/card", "tournaments_tutorial_popup");
  for (int page = 0; page < 3; ++page) {
    Tap(FindNode("panel/button"));
    RunSeconds(0.6);
  }
  AwaitScreen("tournaments_leaderboards");
  RunSeconds(2);
}

}  // namespace tessaly::test
