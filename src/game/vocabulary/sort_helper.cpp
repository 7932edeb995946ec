/*
 * Groups words by length and orders them by rank, each in passes over the input without comparing
 * words with each other. The results hold views, so the text must outlive them.
 */
#include "game/vocabulary/sort_helper.h"

#include <algorithm>
#include <numeric>

namespace tessaly::game {

std::vector<WordLengthItem> SortHelper::GroupByLength(const Words& words) {
  std::vector<WordLengthItem> items;
  std::array<std::size_t, 256> positionAfterItem{};
  for (const std::string_view word : words) {
    // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts characters, so a
    // two-byte letter adds 1.
    const auto isFirstByte = [](char byte) { return (byte & 0xC0) != 0x80; };
    const auto length = static_cast<std::uint8_t>(std::ranges::count_if(word, isFirstByte));
    if (positionAfterItem[length] == 0) {
      items.push_back({length});
      positionAfterItem[length] = items.size();
    }
    items[positionAfterItem[length] - 1].Words.push_back(word);
  }
  return items;
}

std::vector<RankedWord> SortHelper::CountingSortByRankDescending(std::span<const RankedWord> words) {
  // `minmax` needs at least one element.
  if (words.empty()) return {};
  const auto [lowest, highest] = std::ranges::minmax(words, {}, &RankedWord::Rank);
  std::vector<std::size_t> positions(highest.Rank - lowest.Rank + 1);
  for (const RankedWord& word : words) ++positions[highest.Rank - word.Rank];
  // Turns counts into first places. Ranks 2, 5, 2 give counts 1, 0, 0, 2 and places 0, 1, 1, 1:
  // the 5 goes to place 0 and the 2s to 1 and 2, in input order.
  std::exclusive_scan(positions.begin(), positions.end(), positions.begin(), std::size_t{0});
  std::vector<RankedWord> sorted(words.size());
  for (const RankedWord& word : words) sorted[positions[highest.Rank - word.Rank]++] = word;
  return sorted;
}

}  // namespace tessaly::game
