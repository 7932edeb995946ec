#pragma once

#include <cstdint>
#include <string>

#include "base/enum_names.h"

namespace tessaly::game {

/// The goal of a level.
enum class WinCondition : std::uint8_t {
  /// Reach the score target.
  Default,
  /// Lead after a number of turns.
  Turns,
  /// Lead when no neutral tile is left.
  NeutralTiles,
  /// Reach the score target, or leave the other side without a word.
  DefaultConstantCaptured,
};
TESSALY_ENUM_NAMES(WinCondition, Default, Turns, NeutralTiles, DefaultConstantCaptured)

namespace WinConditionExtensions {

inline std::string ToAnalyticsMode(WinCondition condition) {
  if (condition == WinCondition::Turns) return "n_rounds";
  return condition == WinCondition::NeutralTiles ? "no_uncaptured" : "regular";
}

inline bool IsKnown(WinCondition condition) {
  return condition <= WinCondition::DefaultConstantCaptured;
}

/// A stored number that names no condition plays as `Default`.
inline WinCondition OrDefault(WinCondition condition) {
  return IsKnown(condition) ? condition : WinCondition::Default;
}

}  // namespace WinConditionExtensions

}  // namespace tessaly::game
