#pragma once

#include "game/levels/generated_level_data.h"
#include "game/rules/player_id.h"

namespace tessaly::test {

/// Who sits in the human's seat.
enum class SimulatedPlayer {
  /// Picks at random among the popular words of four to six letters.
  Casual,
  /// Plays the longest popular word.
  Strong,
  /// Plays what the hint gives.
  Hint,
};

struct SelfPlayResult {
  /// Nothing when the match did not end: the player had no word, or it was still going after `kMaxMoves`.
  std::optional<game::PlayerId> winner;
  /// Of both sides.
  int moves = 0;

  static constexpr int kMaxMoves = 2000;
};

/// Plays one match against the opponent that a player meets at `index` of a ladder. The game's services must be
/// running. Nothing is written to disk.
SelfPlayResult SelfPlay(const game::GeneratedLevelData& level, int index, SimulatedPlayer player);

}  // namespace tessaly::test
