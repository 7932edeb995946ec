/*
 * Applies the rules for capturing and uncovering a single tile, and spells out a list of tiles.
 */
#include "game/board/tile_state.h"

#include <algorithm>

#include "base/unicode.h"

namespace tessaly::game {

TileState::TileState(const CellData& data, int pointsValue, bool newFeaturesEnabled)
    : _data(data), _pointsValue(pointsValue), _newFeaturesEnabled(newFeaturesEnabled) {
  // A hidden tile keeps only its letter and countdown from the given data.
  if (IsRevealEnabled()) _data = CellData::GetFreshCell(data.Character, data.RevealRounds);
}

bool TileState::CanBeUsed(PlayerId player) const {
  return !_newFeaturesEnabled || _data.Type != CellType::Captured || _data.OwnerPlayerId == player;
}

void TileState::UpdateProtection(PlayerId player) {
  int protection = _data.ProtectionLevel;
  // Under the new rules a tile at the maximum stays as it is, whoever plays it.
  if (_newFeaturesEnabled && protection == MaxProtection) return;

  if (!BelongsToPlayer()) {
    protection = _newFeaturesEnabled ? protection + 1 : 1;
    _data.OwnerPlayerId = player;
  } else if (_data.OwnerPlayerId == player) {
    protection = std::min(protection + 1, MaxProtection);
    if (_newFeaturesEnabled && protection == MaxProtection) _data.Type = CellType::Captured;
  } else {
    // Taking over needs several moves: an opposing tile at level 2, below the maximum, drops to 1,
    // then to 0 and becomes neutral, and only the next move claims it at 1.
    protection = std::max(protection - 1, 0);
    if (protection == 0) _data.OwnerPlayerId = kNobody;
  }
  _data.ProtectionLevel = static_cast<std::uint8_t>(protection);
}

RevealStep TileState::LetterRevealLogic() {
  if (!IsRevealEnabled()) return RevealStep::None;
  if (--_data.RevealRounds > 0) return RevealStep::Ticked;
  _data.Type = CellType::Default;
  return RevealStep::Uncovered;
}

std::string Spell(const Tiles& tiles) {
  std::string letters;
  for (const Tile& tile : tiles) base::AppendUtf8(letters, tile->Character());
  return letters;
}

}  // namespace tessaly::game
