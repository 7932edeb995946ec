#pragma once

#include "game/board/tile_state.h"

namespace tessaly::game {

class CellConfig;

struct TileReveal {
  game::Tile Tile;
  RevealStep Step;
};

/// The tiles of one match in board order, row by row.
class BoardState {
 public:
  BoardState(const std::vector<CellData>& boardData, const CellConfig& cellConfig, bool isPointsEnabled,
             bool newFeaturesEnabled);

  const Tiles& Cells() const { return _cells; }

  /// Every letter, the hidden ones too.
  std::string GetPresetCharacters() const { return Spell(_cells); }
  /// The letters that `player` may use now.
  std::string GetPlayableCharacters(PlayerId player) const;
  /// Hidden tiles count as neutral.
  int GetNeutralTilesCount() const;

  void Shuffle();
  /// Exchanges the places of two tiles of this board.
  void Swap(const Tile& first, const Tile& second);
  /// Counts one move off every hidden tile, and tells what became of each.
  std::vector<TileReveal> SubmitLetterReveal();

  std::vector<CellData> ToDto() const;

 private:
  Tiles _cells;
};

}  // namespace tessaly::game
