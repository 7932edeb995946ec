/*
 * Plays the tournaments by screen: three wins bring the calibration pop-up, and from there taps
 * lead over the win screen and the menu to the leaderboards. OpenBoardAfterQualifying starts from
 * the pop-up that Qualify waits for, so the two run in that order.
 */
#include "support/app/tournaments_journey.h"

#include "base/files.h"
#include "base/json.h"

namespace tessaly::test {

void TournamentsJourney::ServeTheBestGameBoard() {
  base::ReplaceFile(Backend().DataFolder() / "tournaments" / "failures.txt", "/tournaments/2.0 max_score\n");
}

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
    // The button is looked up again for each page, and the pause gives the page time to turn
    // before the next tap.
    Tap(FindNode("panel/button"));
    RunSeconds(0.6);
  }
  AwaitScreen(beneath);
}

void TournamentsJourney::TapBanner() {
  TapCarouselBanner("tournaments/card");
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
