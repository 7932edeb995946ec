#include <benchmark/benchmark.h>

#include <algorithm>

#include "awards/window/list/zor_scroll_v2.h"
#include "cpu_time.h"
#include "engine/rendering/painter.h"
#include "support/awards/awards_window_test.h"

namespace tessaly::bench {
namespace {

/// The window with that many years of cups, whose pictures are in the file cache. Frames stop short of GL.
struct CupsOnScreen final : test::AwardsWindowTest {
  explicit CupsOnScreen(int years) {
    SetUp();
    engine::System<engine::Painter>().SetScreenArea(engine::Rect{0, 0, 534, 950});
    StartAwards();
    GrantCups(years);
    OpenAwards();
    _list = test::FindNode("challenges").GetComponent<awards::ZorScrollV2>();
    _rows = &test::FindNode("challenges/rows");
    for (int frame = 0; frame < 1200; ++frame) ScrollOneFrame();
  }
  void TestBody() override {}

  /// Twenty points a frame, turning round at each end.
  void ScrollOneFrame() {
    const float before = _rows->AnchoredPosition().y;
    _list->OnScroll({.scrollDelta = {0, _notches}});
    if (std::abs(_rows->AnchoredPosition().y - before) < 19) _notches = -_notches;
    RunFrames();
  }

 private:
  base::Ref<awards::ZorScrollV2> _list;
  base::Ref<engine::Node> _rows;
  float _notches = -0.5f;
};

/// The argument is the number of cups.
void ScrollingCups(benchmark::State& state) {
  CupsOnScreen window(static_cast<int>(state.range(0)) / 12);
  std::vector<double> frames;
  for (auto _ : state) state.SetIterationTime(frames.emplace_back(CpuSeconds([&] { window.ScrollOneFrame(); })));
  std::ranges::sort(frames);
  state.counters["median ms"] = frames[frames.size() / 2] * 1000;
  state.counters["99th percentile ms"] = frames[frames.size() * 99 / 100] * 1000;
  state.SetLabel("144 within 20% of 12; the percentile at most 2 ms");
}
BENCHMARK(ScrollingCups)->Arg(12)->Arg(144)->UseManualTime()->Iterations(3000);

}  // namespace
}  // namespace tessaly::bench
