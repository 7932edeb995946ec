#include <cmath>
#include <functional>

#include "backend/protocols/tournaments/tournament_schedule.h"
#include "core/utils/z_time.h"

#include "support/app/tournaments_journey.h"
#include "support/engine/scene_queries.h"
#include "support/measurement.h"
#include "support/program.h"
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
    rig.appState->OnLevelCompleted.Raise(1, core::ZTime::UtcNow());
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

  /// A board of `count` places, the player on the middle one, each rival named by `name`.
  static tournaments::LeaderboardData MadeBoard(
      int count,
      const std::function<std::string(int)>& name = [](int place) { return "Rival " + std::to_string(place); }) {
    tournaments::LeaderboardData board{.type = tournaments::LeaderboardType::total_score};
    for (int place = 0; place < count; ++place) {
      auto row = std::make_shared<tournaments::TournamentsResponseTournamentLeaderboardData>();
      row->U = place == count / 2 ? "" : name(place);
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

// Rivals named with 10,000 characters of tags, overrides, emoji and NUL bytes, beside rivals of ordinary names: the
// slowest of the first frames that show each board, in the same run.
MEASUREMENT(LeaderboardOfHostileNames) {
  Boards app;
  PlanWithoutDrawing();
  tournaments::LeaderboardView& board = Boards::Board();
  const auto firstFrames = [&](const tournaments::LeaderboardData& data) {
    board.Init({}, -1, 500, data, false);
    Samples times;
    for (int frame = 0; frame < 3; ++frame) times.Add(CpuTimeOf([&] { app.RunFrames(1); }));
    return times.Most();
  };
  const double ordinary = firstFrames(Boards::MadeBoard(1000));
  const std::string hostile = backend::tournaments_schedule::HostileName();
  const double worst = firstFrames(Boards::MadeBoard(1000, [&](int) { return hostile; }));
  Report("a board of 1,000 names of 10,000 characters of tags: CPU of its first frame", Ms(worst), AtMost(Ms(33)));
  Report("  beside the same board of ordinary names", Ms(worst), AtMostTimes(2, "ordinary names", Ms(ordinary)));
  Report("  the most memory of the run", MiB(PeakMiB()), AtMost(MiB(300)));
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
