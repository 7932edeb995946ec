#pragma once

#include "game/bots/bot_point_system.h"
#include "game/dictionary/alphabet.h"

namespace tessaly::game {

/// One usable tile, as a logic sees it.
struct BotCellInfo {
  int Points = 0;
  int Priority = 0;
  Tile Cell;
};

/// The usable tiles of one move by letter. A word takes the tiles of the highest priority first, and of equal ones the
/// earliest on the board.
class CharacterPoints {
 public:
  /// `alphabet` must outlive it.
  explicit CharacterPoints(const Alphabet& alphabet) : _alphabet(alphabet) {}

  /// Ignores a tile whose letter is not in the alphabet.
  void Add(BotCellInfo tile);
  const std::vector<BotCellInfo>& TilesOf(std::size_t letterIndex) const { return _tiles[letterIndex]; }

  /// Both skip a letter that has no tile left.
  int GetPointsForAnswer(std::string_view word) const;
  Tiles GetCellsForAnswer(std::string_view word) const;

 private:
  template <class Visit>
  void ForEachTile(std::string_view word, Visit visit) const;

  const Alphabet& _alphabet;
  std::array<std::vector<BotCellInfo>, Alphabet::kSlots> _tiles;
};

}  // namespace tessaly::game
