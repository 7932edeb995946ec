#include "showcase/sample_leaderboard.h"
#include "support/measurement.h"
#include "support/screen.h"
#include "support/ui/kit_test.h"

namespace tessaly::bench {
namespace {

/// The CPU before GL of each frame while a board of `count` places is wheeled through at twenty points a frame,
/// turning round at each end, so that every frame moves and recycles rows.
Samples ScrollBoard(test::KitTest& kit, int count) {
  constexpr int kWarmUpFrames = 300;
  constexpr int kFrames = 3000;
  constexpr float kPointsAFrame = 20;
  auto& board = test::FindComponent<showcase::SampleLeaderboard>("page/list");
  ui::RecyclingScrollView& scroller = board.Scroller();
  board.Show(count);
  kit.RunFrames(2);

  Samples times;
  // A notch of the wheel is 48 points; a negative one goes on down the list.
  float notches = -kPointsAFrame / 48;
  for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
    const double time = CpuTimeOf([&] {
      const float before = scroller.ScrollPosition();
      scroller.OnScroll({.scrollDelta = {0, notches}});
      if (std::abs(scroller.ScrollPosition() - before) < kPointsAFrame - 1) notches = -notches;
      kit.RunFrames();
    });
    if (frame >= 0) times.Add(time);
  }
  return times;
}

MEASUREMENT(ScrollingRecycledRows) {
  Running<test::KitTest> kit;
  PlanWithoutDrawing();
  kit.ShowPage("leaderboard");
  const Samples few = ScrollBoard(kit, 20);
  const Samples many = ScrollBoard(kit, 1000);
  Report("scrolling 1,000 recycled rows: CPU a frame before GL", Ms(many.Median()),
         AtMostTimes(1.2, "20 rows", Ms(few.Median())));
  Report("scrolling 1,000 recycled rows: 99th percentile", Ms(many.Percentile(99)), AtMost(Ms(2)));
}

}  // namespace
}  // namespace tessaly::bench
