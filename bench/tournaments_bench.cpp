#include <cmath>

#include "support/app/tournaments_journey.h"
#include "support/engine/scene_queries.h"
#include "support/measurement.h"
#include "support/screen.h"
#include "support/tournaments/tournaments_test.h"
#include "tournaments/tournament_event.h"
#include "tournaments/ui/leaderboards/leaderboard_view.h"
#include "ui/recycler/recycling_scroll_view.h"

namespace tessaly::bench {
namespace {

// The backend answers inside the frame that follows a request, so its own work counts too.
MEASUREMENT(TournamentsExchange) {
  Running<tournaments::test::TournamentsTest> rig;
  rig.Start();
  rig.Settle();
  Samples frames;
  for (int round = 0; round < 40; ++round) {
    rig.Skip(90);
    rig.appState->OnLevelCompleted.Raise(1);
    for (int frame = 0; frame < 600 && rig.IsExchanging(); ++frame) {
      frames.Add(CpuTimeOf([&] { rig.RunFrames(1); }));
    }
    if (rig.IsExchanging()) throw base::Error("an exchange did not end");
  }
  if (!rig.Current() || !rig.Current()->HasLeaderboards()) throw base::Error("no leaderboard came");
  Report("a tournaments exchange with a leaderboard of 50: CPU of the slowest frame", Ms(frames.Most()), AtMost(Ms(2)));
}

/// The player's board in the whole application, after calibration, with the backend in the process.
class Boards : public Running<test::TournamentsJourney> {
 public:
  Boards() {
    BootToTournaments();
    Qualify();
    OpenBoardAfterQualifying();
  }

  static tournaments::LeaderboardView& Board() { return test::FindComponent<tournaments::LeaderboardView>("board_0"); }

  /// A board of `count` places, the player on the middle one.
  static tournaments::LeaderboardData MadeBoard(int count) {
    tournaments::LeaderboardData board{.type = tournaments::LeaderboardType::total_score};
    for (int place = 0; place < count; ++place) {
      auto row = std::make_shared<tournaments::TournamentsResponseTournamentLeaderboardData>();
      row->U = place == count / 2 ? "" : "Rival " + std::to_string(place);
      row->P = place == count / 2;
      row->Ts = count - place;
      board.data.emplace_back(std::move(row), false);
      board.data.back().Pos = place;
    }
    return board;
  }

  /// The CPU before GL of each frame while the board is wheeled through at twenty points a frame, turning round at
  /// each end, so that every frame moves and recycles rows.
  Samples Scroll(int frames) {
    auto& scroller = test::FindComponent<ui::RecyclingScrollView>("board_0");
    Samples times;
    float notches = -20.f / 48;
    for (int frame = -300; frame < frames; ++frame) {
      const double time = CpuTimeOf([&] {
        const float before = scroller.ScrollPosition();
        scroller.OnScroll({.scrollDelta = {0, notches}});
        if (std::abs(scroller.ScrollPosition() - before) < 19) notches = -notches;
        RunFrames();
      });
      if (frame >= 0) times.Add(time);
    }
    return times;
  }
};

MEASUREMENT(ScrollingTheLeaderboard) {
  Boards app;
  PlanWithoutDrawing();
  const int served = Boards::Board().Count();
  const Samples few = app.Scroll(3000);
  const tournaments::LeaderboardData many = Boards::MadeBoard(1000);
  Boards::Board().Init({}, -1, 500, many, false);
  const Samples thousand = app.Scroll(3000);
  Report("scrolling the leaderboard of " + std::to_string(served) + " places: CPU a frame before GL", Ms(few.Median()),
         AtMost(Ms(2)));
  Report("scrolling a leaderboard of 1,000 places: CPU a frame before GL", Ms(thousand.Median()),
         AtMostTimes(1.2, "the served board", Ms(few.Median())));
  Report("scrolling a leaderboard of 1,000 places: 99th percentile", Ms(thousand.Percentile(99)), AtMost(Ms(2)));
}

// The player's row flies a hundred places up a board of 1,000 while the rows between slide and the score counts.
MEASUREMENT(LeaderboardRankChange) {
  Boards app;
  PlanWithoutDrawing();
  tournaments::LeaderboardView& board = Boards::Board();
  const tournaments::LeaderboardData many = Boards::MadeBoard(1000);
  Samples frames;
  for (int round = 0; round < 5; ++round) {
    board.Init({}, 600, 500, many, true);
    board.ShowLeaderboard({.OldRank = 600, .OldScore = 400, .NewRank = 500, .NewScore = 500}, many);
    if (!board.MovingCopy()) throw base::Error("the change of place did not play");
    for (int frame = 0; frame < 600 && board.Animating(); ++frame) frames.Add(CpuTimeOf([&] { app.RunFrames(1); }));
    if (board.Animating()) throw base::Error("the change of place did not end");
  }
  Report("a change of place on a leaderboard of 1,000: CPU before GL of the slowest frame", Ms(frames.Most()),
         AtMost(Ms(33)));
}

}  // namespace
}  // namespace tessaly::bench
