#pragma once

#include <optional>
#include <string>

#include "game/rules/game_mode.h"

namespace tessaly::test {

/// What a player would miss if a relaunch lost it.
struct Progress {
  /// Nothing until the application has read its files. The stored match is that of the active mode.
  static std::optional<Progress> Read();
  /// The same, with the stored match of `mode`. A relaunch starts in the default mode, and a match of another mode
  /// waits in its file until the player goes back to it.
  static std::optional<Progress> Read(game::GameMode mode);

  std::string Describe() const;
  bool operator==(const Progress&) const = default;
  /// Whether a relaunch that found this kept `before`. A relaunch starts in the default mode, so a feature's match is
  /// not compared with it.
  bool Keeps(const Progress& before) const;

  game::GameMode mode = game::GameMode::Default;
  int levelsWon = 0;
  int hints = 0;
  int words = 0;
  /// Of the stored match; all 0 without one.
  int round = 0;
  int playerScore = 0;
  int opponentScore = 0;
};

}  // namespace tessaly::test
