#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace tessaly::game {

/// Which of the 1000 resources of the second definitions package holds a word.
inline int DefinitionKey(std::u16string_view word) {
  word = word.substr(0, word.find(u'\0'));
  std::uint32_t halves[2] = {5381, 5381};
  for (std::size_t i = 0; i < word.size(); ++i) halves[i % 2] = (halves[i % 2] * 33) ^ word[i];
  // The sum wraps as unsigned, but the packages were keyed by its signed remainder.
  return std::abs(static_cast<std::int32_t>(halves[0] + halves[1] * 1566083941u) % 1000);
}

}  // namespace tessaly::game
