/*
 * Plays the shipped levels with simulated players and checks that the win rates stay within set
 * bands. Play gathers the matches of a range of levels into a Tally, and LadderSelfPlay does so
 * for one shipped balance: casual players on the opening and on the later levels, then strong
 * players on both.
 */
#include "support/game/game_test.h"
#include "support/level_tools/self_play.h"
#include "support/level_tools/shipped_balances.h"
#include "support/measurement.h"

namespace tessaly::bench {
namespace {

using test::SimulatedPlayer;

struct Tally {
  int matches = 0;
  int wins = 0;
  int unfinished = 0;

  // Unfinished matches count as not won. At least one match must have been played, or this is 0 /
  // 0.
  double WinPercent() const { return 100.0 * wins / matches; }
};

// `end` is not played: levels 1 to 10 with 100 repeats give 9 * 100 = 900 matches.
Tally Play(const game::LevelsCatalog::Balance& levels, int first, int end, int repeats, SimulatedPlayer player) {
  Tally tally;
  for (int round = 0; round < repeats; ++round) {
    for (int index = first; index < end; ++index) {
      const test::SelfPlayResult result = test::SelfPlay(levels[index], index, player);
      ++tally.matches;
      tally.wins += result.winner == game::GameConstants::Player1Id;
      tally.unfinished += !result.winner;
    }
  }
  return tally;
}

/// How often simulated players win the shipped levels. The tutorial, whose opponent follows a script, is left out.
void LadderSelfPlay(benchmark::State& state) {
  Running<test::GameTest> game;
  const test::ShippedBalance& balance = test::kShippedBalances[state.range(0)];
  game.Launch(balance.InstallVersion());
  const auto levels = balance.Levels();
  constexpr int kOpening = 10;
  const int count = static_cast<int>(levels.size());

  for (auto _ : state) {
    const Tally opening = Play(levels, 1, kOpening, 100, SimulatedPlayer::Casual);
    // Begins where the opening range ends, so no level falls into both bands.
    const Tally later = Play(levels, kOpening, count, 10, SimulatedPlayer::Casual);
    const Tally strong = Play(levels, 1, count, 3, SimulatedPlayer::Strong);
    const std::string name = "ladder " + std::string(balance.name) + ": ";
    Report(name + "casual wins, first ten", Percent(opening.WinPercent()), Between(Percent(85), Percent(95)));
    Report(name + "casual wins, later", Percent(later.WinPercent()), Between(Percent(50), Percent(67)));
    Report(name + "strong wins", Percent(strong.WinPercent()), AtLeast(Percent(95)));
    Report(name + "unfinished matches", Count(opening.unfinished + later.unfinished + strong.unfinished),
           AtMost(Count(0)));
  }
}
// DenseRange includes its upper bound, hence the - 1 to stay inside the array. One iteration
// already plays every match, and more would repeat the reports.
BENCHMARK(LadderSelfPlay)->DenseRange(0, std::size(test::kShippedBalances) - 1)->Iterations(1);

}  // namespace
}  // namespace tessaly::bench
