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
  /// Whether a relaunch that found this kept `before`. A relaunch starts in the default mode, so a feature's match is
  /// not compared with it.
  bool Keeps(const Progress& before) const;

  int levelsWon = 0;
  int hints = 0;
  int words = 0;
  /// The mode whose match is stored below.
  int mode = 0;
  /// Of the stored match; all 0 without one.
  int round = 0;
  int playerScore = 0;
  int opponentScore = 0;
};

}  // namespace tessaly::test
