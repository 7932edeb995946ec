#pragma once

#include <cctype>
#include <string>

#include "game/saving/match_profile_data.h"

// A match under way, with a tile in every state.
namespace tessaly::test {

inline std::string MidMatchLevel(int hiddenRounds = 4) {
  return "thompandlescurbgewayfiksl,19," + std::to_string(hiddenRounds) + ",32,3,0";
}

/// For a new match on that level.
inline void AdvanceToMidMatch(game::MatchProfileData& match) {
  const std::string_view owners = "Brb..RrrbB...b....R....br";
  for (std::size_t i = 0; i < owners.size(); ++i) {
    if (owners[i] == '.') continue;
    const bool isLocked = std::isupper(owners[i]);
    match.Board[i].OwnerPlayerId = std::tolower(owners[i]) == 'b' ? 1 : 2;
    match.Board[i].ProtectionLevel = isLocked ? 2 : 1;
    match.Board[i].Type = isLocked ? game::CellType::Captured : game::CellType::Default;
  }
  match.SetScore(1, 18);
  match.SetScore(2, 15);
}

}  // namespace tessaly::test
