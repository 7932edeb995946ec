#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/rules/game_constants.h"
#include "game/saving/cell_data.h"

namespace tessaly::game {

/// What a move did to a tile's countdown.
enum class RevealStep { None, Ticked, Uncovered };

/// One tile without its picture: letter, value, owner and countdown, and the rules that change them.
class TileState {
 public:
  static constexpr int MaxProtection = GameConstants::LetterCapture::MaxProtection;

  TileState(const CellData& data, int pointsValue, bool newFeaturesEnabled);

  char16_t Character() const { return _data.Character; }
  int PointsValue() const { return _pointsValue; }
  PlayerId OwnerPlayerId() const { return _data.OwnerPlayerId; }
  int ProtectionLevel() const { return _data.ProtectionLevel; }
  int RevealRounds() const { return _data.RevealRounds; }
  CellType Type() const { return _data.Type; }

  bool BelongsToPlayer() const { return _data.OwnerPlayerId != kNobody; }
  /// Whether the letter is still hidden.
  bool IsRevealEnabled() const { return _data.Type == CellType::LetterReveal; }
  /// False only for a tile that the other side has locked under the new rule set.
  bool CanBeUsed(PlayerId player) const;
  /// Visible, and not locked against `player`.
  bool IsPlayable(PlayerId player) const { return !IsRevealEnabled() && CanBeUsed(player); }

  /// The capture rule, for a tile played by `player`. A tile of the other side is never taken in one move: it loses
  /// protection until it is neutral.
  void UpdateProtection(PlayerId player);
  /// Counts one move off a hidden tile.
  RevealStep LetterRevealLogic();

  const CellData& ToDto() const { return _data; }

 private:
  CellData _data;
  int _pointsValue;
  bool _newFeaturesEnabled;
};

/// Shared by the board and the tile's picture. Its identity survives shuffles and swaps.
using Tile = std::shared_ptr<TileState>;
using Tiles = std::vector<Tile>;

/// The letters of `tiles`, in order.
std::string Spell(const Tiles& tiles);

}  // namespace tessaly::game
