#pragma once

#include <algorithm>
#include <array>
#include <ranges>
#include <string_view>

// What the measurements over the word lists share.

namespace tessaly::bench {

inline constexpr std::string_view kLargeBoard = "quartzelinsodpacemghiybtorweksanfule";

/// The reference: how many of `words`, views or packed, the board can spell, found the obvious way.
inline std::size_t CountByPlainScan(const std::ranges::forward_range auto& words, std::string_view board) {
  std::array<std::int8_t, 26> counts{};
  for (const char letter : board) ++counts[letter - 'a'];
  return std::ranges::count_if(words, [&](std::string_view word) {
    auto left = counts;
    return std::ranges::all_of(word, [&](char letter) { return --left[letter - 'a'] >= 0; });
  });
}

}  // namespace tessaly::bench
