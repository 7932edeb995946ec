#pragma once

#include <optional>
#include <string>

namespace tessaly::test {

/// What a player would miss if a relaunch lost it.
struct Progress {
  /// Nothing until the application has read its files.
  static std::optional<Progress> Read();

  std::string Describe() const;
  bool operator==(const Progress&) const = default;

  int levelsWon = 0;
  int hints = 0;
  int words = 0;
  /// Of the stored match; all 0 without one.
  int round = 0;
  int playerScore = 0;
  int opponentScore = 0;
};

}  // namespace tessaly::test
