/*
 * Holds the limits and rules by which letters are treated differently, with rare letters measured
 * against a minimum of their own.
 */
#pragma once

#include "level_tools/constants.h"

namespace tessaly::level_tools {

/// How rich in popular words a generated level must be.
struct RichnessLimits {
  // These are only the starting values; each object can carry its own limits.
  int MinPopularWords = LevelGeneratorConstants::MinPopularWords;
  int MinPopularWordsPerLetter = LevelGeneratorConstants::MinPopularWordsPerLetter;
  int MinPopularWordsPerRareLetter = LevelGeneratorConstants::MinPopularWordsPerRareLetter;
};

namespace LevelGeneratorLetterHelpers {

constexpr bool IsRare(char32_t letter) {
  return LevelGeneratorConstants::RareLetters.find(letter) != std::u32string_view::npos;
}

constexpr bool IsFocus(char32_t letter) {
  return letter != U'\0';
}

constexpr int GetMaxUsage(char32_t letter) {
  using namespace LevelGeneratorConstants;
  // The table is read only for a to z in lower case, so c takes slot 2, and any other character
  // gets the default.
  return letter >= U'a' && letter <= U'z' ? MaxUsagePerLetter[letter - U'a'] : MaxUsagePerLetterDefault;
}

constexpr int GetPopularWordsMin(const RichnessLimits& limits, char32_t letter) {
  return IsRare(letter) ? limits.MinPopularWordsPerRareLetter : limits.MinPopularWordsPerLetter;
}

}  // namespace LevelGeneratorLetterHelpers

}  // namespace tessaly::level_tools
