#include "support/app/tournaments_journey.h"

#include "base/json.h"
#include "engine/device/device.h"
#include "support/engine/pointer.h"

namespace tessaly::test {

void TournamentsJourney::BootToTournaments() {
  Options.plugins.remoteConfig.Set("rate_us_enabled", 0);
  BootToMenu(12);
  RunSeconds(3);
}

void TournamentsJourney::Qualify() {
  for (int win = 0; win < 3; ++win) FinishLevel(game_screen::WinStatus::Win);
  AwaitScreen("tournaments_calibration_finished_pop_up");
}

void TournamentsJourney::CloseTutorial(std::string_view beneath) {
  AwaitScreen("tournaments_tutorial_popup");
  for (int page = 0; page < 3; ++page) {
    Tap(FindNode("panel/button"));
    RunSeconds(0.6);
  }
  AwaitScreen(beneath);
}

void TournamentsJourney::TapBanner() {
  const engine::Node& card = FindNode("tournaments/card");
  const float width = float(engine::Device::ScreenWidth());
  // A right-to-left carousel runs the other way: the drag goes towards the banner.
  for (int swipe = 0; swipe < 6; ++swipe) {
    const float x = ScreenCenter(card).x;
    if (x > 0 && x < width) break;
    DragBy(FindNode("banners/viewport"), {(x > width ? -0.6f : 0.6f) * width, 0});
    RunSeconds(1);
  }
  Tap(card);
}

void TournamentsJourney::OpenBoardAfterQualifying() {
  TapAndAwait("panel/buttons/ok", "win_screen");
  TapAndAwait("buttons/main", "main_screen");
  RunSeconds(2);
  TapBanner();
  CloseTutorial("tournaments_leaderboards");
  RunSeconds(2);
}

}  // namespace tessaly::test
