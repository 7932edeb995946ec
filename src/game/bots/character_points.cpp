/*
 * Keeps the tiles of each letter sorted and walks a word over them, so that its points and its
 * cells come from the same choice of tiles.
 */
#include "game/bots/character_points.h"

#include <algorithm>
#include <functional>

namespace tessaly::game {

void CharacterPoints::Add(BotCellInfo tile) {
  const std::uint8_t letter = _alphabet.IndexOf(tile.Cell->Character());
  if (letter == Alphabet::kNoLetter) return;
  std::vector<BotCellInfo>& tiles = _tiles[letter];
  // Finds the place after all tiles of equal priority, which keeps them in board order. Adding a 3
  // to 5, 3, 1 gives 5, 3, 3, 1 with the new one third.
  const auto place = std::ranges::upper_bound(tiles, tile.Priority, std::greater(), &BotCellInfo::Priority);
  tiles.insert(place, std::move(tile));
}

template <class Visit>
void CharacterPoints::ForEachTile(std::string_view word, Visit visit) const {
  // Counts the tiles used per letter, so a repeated letter moves on to its next tile.
  std::array<std::uint8_t, Alphabet::kSlots> taken{};
  for (std::size_t offset = 0; offset < word.size();) {
    const std::uint8_t letter = _alphabet.Next(word, offset);
    if (taken[letter] < _tiles[letter].size()) visit(_tiles[letter][taken[letter]++]);
  }
}

int CharacterPoints::GetPointsForAnswer(std::string_view word) const {
  int points = 0;
  ForEachTile(word, [&](const BotCellInfo& tile) { points += tile.Points; });
  return points;
}

Tiles CharacterPoints::GetCellsForAnswer(std::string_view word) const {
  Tiles cells;
  ForEachTile(word, [&](const BotCellInfo& tile) { cells.push_back(tile.Cell); });
  return cells;
}

}  // namespace tessaly::game
