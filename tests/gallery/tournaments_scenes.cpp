#include <algorithm>
#include <chrono>
#include <filesystem>

#include "base/files.h"
#include "engine/device/device.h"
#include "engine/widgets/scroll_view.h"
#include "gallery/gallery.h"
#include "support/app/tournaments_journey.h"
#include "support/engine/pointer.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/ui/leaderboards/leaderboard_view.h"
#include "tournaments/ui/widget/tournaments_widget_controller.h"
#include "tournaments/ui/widget/widget_animation_state.h"
#include "ui/segmented/segmented_controls_item.h"

namespace tessaly::test {

/// The result screen with the tournaments widget, which `ScrollToWidget` brings into view at the column's end, as a
/// host does for its animation.
class TournamentsWidgetScene : public TournamentsJourney {
 protected:
  /// From a fresh data folder: qualified, then a level won, on its result screen.
  void WinAfterQualifying() {
    BootToTournaments();
    Qualify();
    TapAndAwait("panel/buttons/ok", "win_screen");
    FinishLevel(game_screen::WinStatus::Win);
    RunSeconds(2);
  }

  void ScrollToWidget() {
    FindComponent<engine::ScrollView>("page/scroll").SetNormalizedPosition({0, 0});
    RunSeconds(1);
  }
};

class TournamentsBannerScene : public TournamentsJourney {
 protected:
  /// Other features' banners may come first: the carousel is swiped, a page at a time, until the tournament's is in
  /// view.
  void SwipeToTheBanner() {
    const engine::Node& card = FindNode("tournaments");
    const float width = float(engine::Device::ScreenWidth());
    RunUntil(IsCarouselAtRest);
    for (int swipe = 0; swipe < 8; ++swipe) {
      const float x = ScreenCenter(card).x;
      if (x > 0 && x < width) break;
      DragBy(FindNode("banners/viewport"), {(x > 0 ? -1.0f : 1.0f) * 0.25f * width, 0});
      RunSeconds(1);
      RunUntil(IsCarouselAtRest);
    }
    RunSeconds(1);
  }
};

// From a fresh data folder the menu's carousel shows the current tournament of the stand-in server.
GALLERY_SCENE(TournamentsBannerScene, tournaments_banner) {
  BootToTournaments();
  SwipeToTheBanner();
}

// Back on the menu from the win that qualifies: the banner of the tournament just qualified for.
GALLERY_SCENE(TournamentsBannerScene, tournaments_banner_qualified) {
  BootToTournaments();
  Qualify();
  TapAndAwait("panel/buttons/ok", "win_screen");
  TapAndAwait("buttons/main", "main_screen");
  SwipeToTheBanner();
}

// Past the end of a tournament whose result the server has not sent yet.
GALLERY_SCENE(TournamentsBannerScene, tournaments_banner_ended) {
  BootToTournaments();
  base::CreateFolders(Backend().DataFolder() / "tournaments");
  base::WriteFile(Backend().DataFolder() / "tournaments" / "failures.txt",
                  std::string_view("/tournaments/2.0 status 503\n"));
  const tournaments::TournamentsController& root = *tournaments::TournamentsController::Instance();
  Skip(static_cast<double>(root.CurrentTournament()->FinishDate() - root.Clock().ServerTimeStamp()) + 60);
  RunSeconds(2);
  SwipeToTheBanner();
}

// A player last seen in June, with June's tournament still stored, back in December on a server that lost the
// player's record: the current tournament is on the menu at the first start.
GALLERY_SCENE(TournamentsBannerScene, tournaments_banner_returning) {
  BootToTournaments();
  Kill();
  std::filesystem::remove_all(Backend().DataFolder() / "tournaments" / "players");
  Clock().SetWall(std::chrono::system_clock::from_time_t(
      base::DateTime(2026, 12, 30, 10, 0, 0, base::DateTimeKind::Utc).ToUnixSeconds()));
  Boot();
  RunSeconds(5);
  SwipeToTheBanner();
}

// A tap on the banner of a tournament that the player has not qualified for: the tutorial comes first, once.
GALLERY_SCENE(TournamentsJourney, tournaments_tutorial) {
  BootToTournaments();
  TapBanner();
  AwaitScreen("tournaments_tutorial_popup");
  RunSeconds(1);
}

// The tutorial's second page: what scores.
GALLERY_SCENE(TournamentsJourney, tournaments_tutorial_points) {
  BootToTournaments();
  TapBanner();
  AwaitScreen("tournaments_tutorial_popup");
  RunSeconds(1);
  Tap(FindNode("panel/button"));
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

// Rivals named with 10,000 characters of tags, overrides, emoji and NUL bytes: plain names cut before their scores.
GALLERY_SCENE(TournamentsJourney, tournaments_leaderboards_hostile_names) {
  base::CreateFolders(Backend().DataFolder() / "tournaments");
  base::WriteFile(Backend().DataFolder() / "tournaments" / "failures.txt",
                  std::string_view("/tournaments/2.0 hostile_names\n"));
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
}

// The board flung to its top: the medals of the first places, row 1 whole below the time left.
GALLERY_SCENE(TournamentsJourney, tournaments_leaderboards_top) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  const engine::Node& board = FindNode("body/main/boards");
  for (int fling = 0; fling < 8; ++fling) {
    DragBy(board, {0, -0.4f * float(engine::Device::ScreenHeight())}, 2);
    RunFrames(2);
  }
  RunSeconds(3);
}

// A rise of nine places, a little past the middle of the movement: the rows passed slide down one slot while the
// player's row travels up over them.
GALLERY_SCENE(TournamentsJourney, tournaments_leaderboards_rise) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  // The player's row put at place 21, last seen at place 30.
  tournaments::LeaderboardData board =
      tournaments::TournamentsController::Instance()->CurrentTournament()->Leaderboards()[0];
  const auto player = std::ranges::find_if(board.data, [](const auto& row) { return row.IsPlayer(); });
  const tournaments::LeaderboardUserData own = *player;
  board.data.erase(player);
  board.data.insert(board.data.begin() + 20, own);
  for (int index = 0; index < std::ssize(board.data); ++index) board.data[index].Pos = index;
  FindComponent<tournaments::LeaderboardView>("board_0").ShowLeaderboard(
      tournaments::LeaderboardsOpenData::FromRanks(29, 20), board);
  RunSeconds(1.1);
}

// A tournament that ranks the best game too, on its second tab.
GALLERY_SCENE(TournamentsJourney, tournaments_leaderboards_best) {
  ServeTheBestGameBoard();
  Skip(13 * 3600);
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  Tap(FindNode("body/main").GetComponentsInChildren<ui::SegmentedControlsItem>().at(1)->GetNode());
  RunSeconds(2);
}

// A level won while calibrating: the widget counts the games left.
GALLERY_SCENE(TournamentsWidgetScene, tournaments_widget_calibration) {
  BootToTournaments();
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
  ScrollToWidget();
}

// A level won while calibrating with the server out of reach: the notice and its mark below it.
GALLERY_SCENE(TournamentsWidgetScene, tournaments_widget_waiting) {
  BootToTournaments();
  Backend().SetDown(true);
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
  ScrollToWidget();
}

// A level won on the leaderboard: the new place and its change.
GALLERY_SCENE(TournamentsWidgetScene, tournaments_widget_place) {
  WinAfterQualifying();
  ScrollToWidget();
}

// A level won in a tournament of two boards: the place on each.
GALLERY_SCENE(TournamentsWidgetScene, tournaments_widget_places) {
  ServeTheBestGameBoard();
  Skip(13 * 3600);
  WinAfterQualifying();
  ScrollToWidget();
}

// The result screen as it first shows, the event's card and the tournament's below the result.
GALLERY_SCENE(TournamentsWidgetScene, tournaments_win_screen_cards) {
  Skip(13 * 3600);
  WinAfterQualifying();
}

// For a host that asks for it, the widget's small board after the player's row moved to the new place.
GALLERY_SCENE(TournamentsWidgetScene, tournaments_widget_board) {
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
  ScrollToWidget();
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

// Past the end of a tournament in which an early first win kept a medal place on the board of best games.
GALLERY_SCENE(TournamentsJourney, tournaments_finish_award) {
  ServeTheBestGameBoard();
  Skip(13 * 3600);
  BootToTournaments();
  Qualify();
  TapAndAwait("panel/buttons/ok", "win_screen");
  TapAndAwait("buttons/main", "main_screen");
  const tournaments::TournamentsController& root = *tournaments::TournamentsController::Instance();
  Skip(static_cast<double>(root.CurrentTournament()->FinishDate() - root.Clock().ServerTimeStamp()) + 60);
  RunUntil([] { return ActiveScreen() == "tournaments_finish_award" || ActiveScreen() == "tournaments_finish_awards"; },
           30);
  RunSeconds(2);
}

// The banner tapped without a connection before the tournament screen was ever seen.
GALLERY_SCENE(TournamentsJourney, tournaments_no_internet) {
  BootToTournaments();
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  TapBanner();
  AwaitScreen("tournaments_no_internet_pop_up");
  RunSeconds(1);
}

// A refresh of the open board that the server failed: the pop-up before the board closes.
GALLERY_SCENE(TournamentsJourney, tournaments_update_failed) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  EscapeAndAwait("main_screen");
  std::filesystem::create_directories(Backend().DataFolder() / "tournaments");
  base::WriteFile(Backend().DataFolder() / "tournaments" / "failures.txt",
                  "/tournaments/2.0 status 500 times 1 body {\"error\":\"maintenance\"}\n");
  TapBanner();
  AwaitScreen("tournaments_no_internet_pop_up");
  RunSeconds(1);
}

// The widget's small board without a connection, with its retry button.
GALLERY_SCENE(TournamentsWidgetScene, tournaments_widget_offline) {
  BootToTournaments();
  Qualify();
  TapAndAwait("panel/buttons/ok", "win_screen");
  auto& widget = FindComponent<tournaments::TournamentsWidgetController>("widget");
  widget.SetWidgetConfiguration(true, true, tournaments::LeaderboardType::total_score);
  FindComponent<tournaments::WidgetAnimationState>("board").ShowNoConnection();
  RunSeconds(1);
  ScrollToWidget();
}

}  // namespace tessaly::test
