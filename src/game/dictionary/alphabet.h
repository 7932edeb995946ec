#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/unicode.h"

namespace tessaly::game {

class ILanguageHelper;

/// A language's letter indexes as a table, for the loops that run over every word. Whatever is no letter has the index
/// `kNoLetter`, so an array of `kSlots` can be indexed without a check.
class Alphabet {
 public:
  static constexpr std::size_t kSlots = 32;
  static constexpr std::uint8_t kNoLetter = kSlots - 1;

  /// Has no letters.
  Alphabet() { _indexes.fill(kNoLetter); }
  explicit Alphabet(const ILanguageHelper& helper);

  std::uint8_t IndexOf(char32_t letter) const { return letter < _indexes.size() ? _indexes[letter] : kNoLetter; }

  /// The index of the letter at `offset`, which moves past it.
  std::uint8_t Next(std::string_view word, std::size_t& offset) const {
    const auto byte = static_cast<unsigned char>(word[offset]);
    if (byte >= 0x80) return IndexOf(base::NextCharacter(word, offset));
    ++offset;
    return _indexes[byte];
  }

  /// One bit for each index that occurs in `word`.
  std::uint32_t MaskOf(std::string_view word) const {
    std::uint32_t mask = 0;
    for (std::size_t offset = 0; offset < word.size();) mask |= 1u << Next(word, offset);
    return mask;
  }

  bool operator==(const Alphabet&) const = default;

 private:
  std::array<std::uint8_t, 256> _indexes;
};

}  // namespace tessaly::game
