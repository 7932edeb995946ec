/*
 * Holds a match's tiles as shared pointers and answers questions about them by walking the list in
 * board order. Reordering moves the pointers and leaves the tile objects alone, so whoever else
 * holds a tile still sees the same one.
 */
#include "game/board/board_state.h"

#include <algorithm>
#include <iterator>

#include "engine/device/shared_random.h"
#include "game/board/cell_config.h"

namespace tessaly::game {

BoardState::BoardState(const std::vector<CellData>& boardData, const CellConfig& cellConfig, bool isPointsEnabled,
                       bool newFeaturesEnabled) {
  for (const CellData& data : boardData) {
    const int points = cellConfig.GetPointsForLetter(data.Character, isPointsEnabled);
    _cells.push_back(std::make_shared<TileState>(data, points, newFeaturesEnabled));
  }
}

std::string BoardState::GetPlayableCharacters(PlayerId player) const {
  Tiles playable;
  std::ranges::copy_if(_cells, std::back_inserter(playable),
                       [&](const Tile& tile) { return tile->IsPlayable(player); });
  return Spell(playable);
}

int BoardState::GetNeutralTilesCount() const {
  // A tile with rounds left on its countdown counts even if it has an owner, and a tile that meets
  // both conditions is counted once.
  const auto isNeutral = [](const Tile& tile) { return !tile->BelongsToPlayer() || tile->RevealRounds() > 0; };
  return static_cast<int>(std::ranges::count_if(_cells, isNeutral));
}

void BoardState::Shuffle() {
  engine::SharedRandom().Shuffle(_cells);
}

void BoardState::Swap(const Tile& first, const Tile& second) {
  // Tiles are matched by pointer, not by letter, so two tiles with the same letter stay distinct.
  // If either is not on this board, nothing moves.
  const auto a = std::ranges::find(_cells, first);
  const auto b = std::ranges::find(_cells, second);
  if (a != _cells.end() && b != _cells.end()) std::iter_swap(a, b);
}

std::vector<TileReveal> BoardState::SubmitLetterReveal() {
  std::vector<TileReveal> reveals;
  for (const Tile& tile : _cells) {
    // Visible tiles answer `None` and are left out of the result.
    if (const RevealStep step = tile->LetterRevealLogic(); step != RevealStep::None) reveals.push_back({tile, step});
  }
  return reveals;
}

std::vector<CellData> BoardState::ToDto() const {
  std::vector<CellData> boardData;
  for (const Tile& tile : _cells) boardData.push_back(tile->ToDto());
  return boardData;
}

}  // namespace tessaly::game
