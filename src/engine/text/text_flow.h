#pragma once

#include <string_view>
#include <vector>

namespace tessaly::engine {

/// For each character, whether a line may start with it.
std::vector<bool> FindLineStarts(std::u32string_view text);

struct DirectedCharacter {
  std::size_t index = 0;
  bool runsLeftward = false;
};

/// The characters of one right-to-left line as they stand from left to right.
std::vector<DirectedCharacter> OrderRightToLeft(std::u32string_view line);

/// The bracket or sign that faces the other way, or the character itself.
char32_t Mirrored(char32_t character);

}  // namespace tessaly::engine
