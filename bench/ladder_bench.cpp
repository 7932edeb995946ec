#include <benchmark/benchmark.h>

#include "base/format.h"
#include "support/game/game_test.h"
#include "support/level_tools/self_play.h"
#include "support/level_tools/shipped_balances.h"

namespace tessaly::bench {
namespace {

using test::SimulatedPlayer;

struct Tally {
  int matches = 0;
  int wins = 0;
  int unfinished = 0;
  int moves = 0;

  double WinPercent() const { return 100.0 * wins / matches; }
};

Tally Play(const game::LevelsCatalog::Balance& levels, int first, int end, int repeats, SimulatedPlayer player) {
  Tally tally;
  for (int round = 0; round < repeats; ++round) {
    for (int index = first; index < end; ++index) {
      const test::SelfPlayResult result = test::SelfPlay(levels[index], index, player);
      ++tally.matches;
      tally.wins += result.winner == game::GameConstants::Player1Id;
      tally.unfinished += !result.winner;
      tally.moves += result.moves;
    }
  }
  return tally;
}

/// How often simulated players win the shipped levels. The tutorial, whose opponent follows a script, is left out.
void LadderSelfPlay(benchmark::State& state) {
  struct Game final : test::GameTest {
    void TestBody() override {}
  } game;
  const test::ShippedBalance& balance = test::kShippedBalances[state.range(0)];
  game.Launch(balance.InstallVersion());
  const auto levels = balance.Levels();
  constexpr int kOpening = 10;
  const int count = static_cast<int>(levels.size());

  for (auto _ : state) {
    const Tally opening = Play(levels, 1, kOpening, 100, SimulatedPlayer::Casual);
    const Tally later = Play(levels, kOpening, count, 10, SimulatedPlayer::Casual);
    const Tally strong = Play(levels, 1, count, 3, SimulatedPlayer::Strong);
    state.counters["casual first ten %"] = opening.WinPercent();
    state.counters["casual later %"] = later.WinPercent();
    state.counters["casual moves"] = static_cast<double>(later.moves) / later.matches;
    state.counters["strong %"] = strong.WinPercent();
    state.counters["unfinished"] = opening.unfinished + later.unfinished + strong.unfinished;
  }
  state.SetLabel(base::Format("{0}: casual about 90, later 50 to 67; strong nearly 100", balance.name));
}
BENCHMARK(LadderSelfPlay)->DenseRange(0, std::size(test::kShippedBalances) - 1)->Iterations(1);

}  // namespace
}  // namespace tessaly::bench
