// The postcard event's screen in the whole application: opening it, and a finished card's win animation with its
// confetti.

#include "liveops/core/live_ops_controller.h"
#include "liveops/postcard/postcard_screen_vc.h"
#include "support/app/live_ops_journey.h"
#include "support/measurement.h"
#include "support/net/test_network.h"
#include "support/screen.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::bench {
namespace {

class PostcardGame : public Running<test::LiveOpsJourney> {
 public:
  /// At the menu, with the postcard event current and its first `levels` levels won.
  void Prepare(int levels) {
    BootToPostcardWith(levels);
    RunSeconds(1);
  }

  base::Ref<liveops::PostcardScreenVc> Screen() {
    return Controller().WindowsManager()->GetTop().As<liveops::PostcardScreenVc>();
  }
};

MEASUREMENT(PostcardScreenOpening) {
  PostcardGame game;
  PlanWithoutDrawing();
  game.Prepare(4);
  Samples times;
  // The tap's own work counts in the first frame.
  times.Add(CpuTimeOf([&] {
    game.Controller().OpenLiveOpsFromBanner();
    game.RunFrames();
  }));
  for (int frame = 0; frame < 60; ++frame) times.Add(CpuTimeOf([&] { game.RunFrames(); }));
  Report("opening the postcard screen: CPU of the slowest frame", Ms(times.Most()), AtMost(Ms(33)));
}

/// The same drawn in a window, by the wall clock, from a menu that has been shown: the screen's pictures are decoded
/// by a worker and handed to the GL in pieces before it shows.
MEASUREMENT(PostcardScreenOpeningDrawn) {
  bench::Screen screen;
  PostcardGame game;
  game.Prepare(4);
  screen.Attach();
  bench::Screen::DrawFramesAhead([&] { game.RunFrames(); });
  test::WaitForTasksEachFrame(false);
  const double tap = WallTimeOf([&] { game.Controller().OpenLiveOpsFromBanner(); });
  const Samples frames = bench::Screen::FramesUntilShown([&] { game.RunFrames(); });
  if (!game.Controller().WindowsManager()->IsOpened<liveops::PostcardScreenVc>()) {
    throw base::Error("the postcard screen did not open");
  }
  Report("opening the postcard screen, drawn: the slowest frame", Ms(std::max(tap, frames.Most())), AtMost(Ms(50)));
}

/// Every frame from the tap that opens the finished card to the end of its confetti.
Samples WinAnimationFrames(PostcardGame& game, const std::function<void()>& runFrame) {
  if (!game.Controller().OpenLiveOpsFromBanner()) throw base::Error("the postcard screen did not open");
  game.RunUntil([&] { return game.Screen() && game.Screen()->IsRewardAnimationRunning(); });
  const base::Ref<liveops::PostcardScreenVc> screen = game.Screen();
  Samples times;
  while (screen->IsRewardAnimationRunning()) times.Add(CpuTimeOf(runFrame));
  return times;
}

MEASUREMENT(PostcardWinAnimationBeforeGl) {
  PostcardGame game;
  PlanWithoutDrawing();
  game.Prepare(9);
  const Samples times = WinAnimationFrames(game, [&] { game.RunFrames(); });
  Report("a postcard's win animation with confetti: CPU a frame before GL, 99th percentile", Ms(times.Percentile(99)),
         AtMost(Ms(2)));
}

MEASUREMENT(PostcardWinAnimationOnScreen) {
  bench::Screen screen;
  PostcardGame game;
  game.Prepare(9);
  screen.Attach();
  FloorRace race;
  WinAnimationFrames(game, [&] { race.Lap([&] { game.RunFrames(); }); });
  Report("a postcard's win animation with confetti, drawn and shown", Ms(race.frameTimes.Median()),
         AtMostTimes(2, "the bare program", Ms(race.floorTimes.Median())));
}

}  // namespace
}  // namespace tessaly::bench
