/*
 * Scrolls the awards list from end to end, with one year of cups and then with twelve, and times
 * the CPU of each frame. The long list's median may be at most 1.2 times the short one's, which
 * bounds how the cost grows with the cups. Both runs share one window, so ScrollCups closes the
 * awards before the next grant.
 */
#include "awards/window/list/zor_scroll_v2.h"
#include "support/awards/awards_window_test.h"
#include "support/measurement.h"
#include "support/screen.h"

namespace tessaly::bench {
namespace {

/// The CPU before GL of each frame, at twenty points a frame and turning round at each end.
Samples ScrollCups(test::AwardsWindowTest& window, int years) {
  constexpr int kFramesToCachePictures = 1200;
  constexpr int kFrames = 3000;
  window.GrantCups(years);
  window.OpenAwards();
  const auto list = test::FindNode("challenges").GetComponent<awards::ZorScrollV2>();
  const engine::Node& rows = test::FindNode("challenges/rows");

  Samples times;
  float notches = -0.5f;
  for (int frame = -kFramesToCachePictures; frame < kFrames; ++frame) {
    const double time = CpuTimeOf([&] {
      const float before = rows.AnchoredPosition().y;
      list->OnScroll({.scrollDelta = {0, notches}});
      // A step that an end cuts from 20 points to 12, say, is under 19 and turns the wheel for the
      // next frame.
      if (std::abs(rows.AnchoredPosition().y - before) < 19) notches = -notches;
      window.RunFrames();
    });
    if (frame >= 0) times.Add(time);
  }
  window.CloseAwards();
  return times;
}

MEASUREMENT(ScrollingCups) {
  Running<test::AwardsWindowTest> window;
  PlanWithoutDrawing();
  window.StartAwards();
  const Samples few = ScrollCups(window, 1);
  const Samples many = ScrollCups(window, 12);
  Report("scrolling 144 cups: CPU a frame before GL", Ms(many.Median()), AtMostTimes(1.2, "12 cups", Ms(few.Median())));
  Report("scrolling 144 cups: 99th percentile", Ms(many.Percentile(99)), AtMost(Ms(2)));
}

}  // namespace
}  // namespace tessaly::bench
