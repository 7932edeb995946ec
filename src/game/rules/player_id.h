#pragma once

#include <cstdint>

#include "base/enum_names.h"

namespace tessaly::game {

/// 1 is the human, 2 the computer opponent.
using PlayerId = std::uint8_t;

inline constexpr PlayerId kNobody = 0;

constexpr PlayerId OpponentOf(PlayerId player) {
  return player == 1 ? 2 : 1;
}

/// Who plays a side: the human, or one of the opponent's profiles. Those ending in 3 play the first three levels.
enum class BotType : std::uint8_t {
  Human,
  Tight,
  Tight_3,
  TightLetterPoints,
  TightLetterPointsNew_3,
  TightLetterPointsNew
};
TESSALY_ENUM_NAMES(BotType, Human, Tight, Tight_3, TightLetterPoints, TightLetterPointsNew_3, TightLetterPointsNew)

}  // namespace tessaly::game
