#pragma once

#include "game/board/tile_state.h"

namespace tessaly::game {

/// A weight for each kind of tile, as seen by the side to move. "Protected" is full protection.
struct BotPointSystem {
  int Empty = 1;
  int Player = 1;
  int PlayerProtected = 0;
  int Opponent = 1;
  int OpponentProtected = 1;

  int GetPointsForCell(const TileState& cell, PlayerId activePlayer) const {
    if (!cell.BelongsToPlayer()) return Empty;
    const bool isProtected = cell.ProtectionLevel() == TileState::MaxProtection;
    if (cell.OwnerPlayerId() == activePlayer) return isProtected ? PlayerProtected : Player;
    return isProtected ? OpponentProtected : Opponent;
  }
};

/// Under the new rule set one's own locked tiles go on scoring.
inline constexpr BotPointSystem kConstantCapturedPoints{1, 1, 1, 1, 0};

}  // namespace tessaly::game
