#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "game/dictionary/words.h"

namespace tessaly::game {

/// The words of one length.
struct WordLengthItem {
  std::uint8_t Length = 0;
  game::Words Words;
};

struct RankedWord {
  std::string_view Word;
  int Rank = 0;
};

namespace SortHelper {

/// One item for each length, in the order in which the lengths first occur.
std::vector<WordLengthItem> GroupByLength(const Words& words);

/// Shortest first: `WordLengthItem`s, or any items with a `Length`.
template <class Item>
void QuickSortByLength(std::span<Item> items) {
  std::ranges::sort(items, {}, &Item::Length);
}

/// Highest first, and stable. Ranks are few and words many, so counting beats comparing.
std::vector<RankedWord> CountingSortByRankDescending(std::span<const RankedWord> words);

}  // namespace SortHelper

}  // namespace tessaly::game
