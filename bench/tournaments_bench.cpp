#include "support/measurement.h"
#include "support/tournaments/tournaments_test.h"
#include "tournaments/tournament_event.h"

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

}  // namespace
}  // namespace tessaly::bench
