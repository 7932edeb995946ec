#include "gallery/gallery.h"
#include "support/app/tournaments_journey.h"
#include "support/engine/pointer.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/ui/widget/tournaments_widget_controller.h"
#include "ui/segmented/segmented_controls_item.h"

namespace tessaly::test {

// From a fresh data folder the menu's carousel shows the current tournament of the stand-in server.
GALLERY_SCENE(TournamentsJourney, tournaments_banner) {
  BootToTournaments();
}

// A tap on the banner of a tournament that the player has not qualified for: the tutorial comes first, once.
GALLERY_SCENE(TournamentsJourney, tournaments_tutorial) {
  BootToTournaments();
  TapBanner();
  AwaitScreen("tournaments_tutorial_popup");
  RunSeconds(1);
}

GALLERY_SCENE(TournamentsJourney, tournaments_calibration) {
  BootToTournaments();
  TapBanner();
  CloseTutorial("tournaments_calibration");
  RunSeconds(1);
}

// The third win of calibration.
GALLERY_SCENE(TournamentsJourney, tournaments_calibration_passed) {
  BootToTournaments();
  Qualify();
  RunSeconds(1);
}

// After calibration the banner opens the board, scrolled to the player's highlighted row.
GALLERY_SCENE(TournamentsJourney, tournaments_leaderboards) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
}

// A tournament that ranks the best game too, on its second tab.
GALLERY_SCENE(TournamentsJourney, tournaments_leaderboards_best) {
  Skip(13 * 3600);
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  Tap(FindNode("body/main").GetComponentsInChildren<ui::SegmentedControlsItem>().at(1)->GetNode());
  RunSeconds(2);
}

// A level won while calibrating: the widget counts the games left.
GALLERY_SCENE(TournamentsJourney, tournaments_widget_calibration) {
  BootToTournaments();
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
}

// A level won on the leaderboard: the new place and its change.
GALLERY_SCENE(TournamentsJourney, tournaments_widget_place) {
  BootToTournaments();
  Qualify();
  TapAndAwait("panel/buttons/ok", "win_screen");
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
}

// A level won in a tournament of two boards: the place on each.
GALLERY_SCENE(TournamentsJourney, tournaments_widget_places) {
  Skip(13 * 3600);
  BootToTournaments();
  Qualify();
  TapAndAwait("panel/buttons/ok", "win_screen");
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
}

// For a host that asks for it, the widget's small board after the player's row moved to the new place.
GALLERY_SCENE(TournamentsJourney, tournaments_widget_board) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  EscapeAndAwait("main_screen");
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
  auto& widget = FindComponent<tournaments::TournamentsWidgetController>("widget");
  widget.SetWidgetConfiguration(true, true, tournaments::LeaderboardType::total_score);
  RunFrames(2);
  widget.TryPlayAnimation();
  RunSeconds(2);
}

// Past the end of a tournament in which the player scored but won no medal.
GALLERY_SCENE(TournamentsJourney, tournaments_next_time) {
  BootToTournaments();
  Qualify();
  TapAndAwait("panel/buttons/ok", "win_screen");
  TapAndAwait("buttons/main", "main_screen");
  const tournaments::TournamentsController& root = *tournaments::TournamentsController::Instance();
  Skip(static_cast<double>(root.CurrentTournament()->FinishDate() - root.Clock().ServerTimeStamp()) + 60);
  AwaitScreen("tournaments_tournament_next_time_pop_up", 30);
  RunSeconds(1);
}

}  // namespace tessaly::test
