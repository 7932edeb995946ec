#include <benchmark/benchmark.h>

#include <algorithm>

#include "cpu_time.h"
#include "engine/rendering/drawing_plan.h"
#include "engine/rendering/painter.h"
#include "game/match/game_ui_locker.h"
#include "game_screen/match/game_manager.h"
#include "support/game_screen/match_test.h"

namespace tessaly::bench {
namespace {

/// Frames are planned as for a phone's window on a monitor of 1080 lines, and stop short of GL.
struct MatchOnScreen final : test::MatchTest {
  MatchOnScreen() {
    SetUp();
    auto& painter = engine::System<engine::Painter>();
    painter.SetScreenArea(engine::Rect{0, 0, 534, 950});
    painter.Drawn.Subscribe([this](const engine::DrawingPlan& plan) { drawCalls.push_back(plan.DrawCallCount()); });
  }
  void TestBody() override {}

  /// Of each frame that was drawn.
  std::vector<int> drawCalls;
};

void CaptureOfFifteenLetters(benchmark::State& state) {
  MatchOnScreen game;
  std::vector<double> frames;
  for (auto _ : state) {
    game.StartMatch(test::Levels::kLarge);
    test::TapWord("uncopyrightable");
    game.drawCalls.clear();
    double longest = CpuSeconds([&] {
      test::CurrentMatch().Submit();
      game.RunFrames();
    });
    frames.push_back(longest);
    while (test::CurrentMatch().GameUiLocker()->IsLockActive(game::GameUiLockType::BoardAnimation)) {
      longest = std::max(longest, frames.emplace_back(CpuSeconds([&] { game.RunFrames(); })));
    }
    state.SetIterationTime(longest);
  }
  std::ranges::sort(frames);
  state.counters["99th percentile ms"] = frames[frames.size() * 99 / 100] * 1000;
  std::ranges::sort(game.drawCalls);
  state.counters["median draw calls"] = game.drawCalls[game.drawCalls.size() / 2];
  // Tiles that overlap on their way home each need a call for the face and one for the letter.
  state.counters["most draw calls"] = game.drawCalls.back();
  state.SetLabel("the longest frame; the percentile at most 2 ms, in about 20 calls");
}
BENCHMARK(CaptureOfFifteenLetters)->UseManualTime()->Iterations(10);

void OpeningAMatch(benchmark::State& state) {
  MatchOnScreen game;
  for (auto _ : state) {
    game.StoreMatch(test::Levels::kLarge);
    const double seconds = CpuSeconds([&] { game.OpenStoredMatch(); });
    state.SetIterationTime(seconds);
    state.counters.try_emplace("the first ms", seconds * 1000);
  }
  state.SetLabel("until the first turn; at most two frames, 33 ms");
}
BENCHMARK(OpeningAMatch)->UseManualTime()->Iterations(20);

void PlayerThinking(benchmark::State& state) {
  MatchOnScreen game;
  game.StartMatch(test::Levels::kLarge);
  test::PlayWord("copy");
  game.RunSeconds(1);
  game.drawCalls.clear();
  for (auto _ : state) game.RunFrames();
  state.counters["frames drawn"] = static_cast<double>(game.drawCalls.size());
  state.SetLabel("none drawn");
}
BENCHMARK(PlayerThinking)->Iterations(600);

}  // namespace
}  // namespace tessaly::bench
