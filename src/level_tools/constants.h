#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tessaly::level_tools {

struct BoardSize {
  int Rows = 0;
  int Columns = 0;

  constexpr int Tiles() const { return Rows * Columns; }
  bool operator==(const BoardSize&) const = default;
};

namespace LevelGeneratorConstants {

/// The longest list of words that a rank group shows.
inline constexpr std::size_t DisplayCharactersLimit = 50000;

inline constexpr int MinPopularWords = 2000;
inline constexpr int MinPopularWordsPerLetter = 100;
inline constexpr int MinPopularWordsPerRareLetter = 45;
inline constexpr int TotalGeneratedLevels = 500;
inline constexpr int ExportPopularRank = 50;

inline constexpr std::string_view ExportFileName = "exportTessalyLevels.csv";
inline constexpr std::string_view ImportFileName = "importTessalyLevels.csv";
inline constexpr std::string_view ExportPopularFileName = "exportPopular_{0}_{1}.csv";
inline constexpr std::string_view GeneratedDesktopFolderName = "tessaly_levels";

inline constexpr std::u32string_view RareLetters = U"jqxz";
inline constexpr int MaxUsagePerLetterDefault = 3;
/// How often a level may hold each letter, from a to z.
inline constexpr std::array<int, 26> MaxUsagePerLetter = {3, 2, 2, 2, 3, 2, 2, 2, 3, 1, 1, 2, 2,
                                                          3, 3, 2, 1, 2, 3, 3, 2, 1, 1, 1, 1, 1};

inline constexpr float LetterRevealMinimumPercentage = 0.5f;
inline constexpr float LetterRevealMaximumPercentage = 0.75f;
inline constexpr int MaxClosedLetters = 8;

inline constexpr std::array<BoardSize, 4> AvailableSizes = {{{5, 4}, {5, 5}, {6, 5}, {6, 6}}};

}  // namespace LevelGeneratorConstants

/// The position in `AvailableSizes` of the board with that many tiles, or -1.
constexpr int SizeIndexOf(std::size_t tiles) {
  const auto& sizes = LevelGeneratorConstants::AvailableSizes;
  for (std::size_t index = 0; index < sizes.size(); ++index) {
    if (static_cast<std::size_t>(sizes[index].Tiles()) == tiles) return static_cast<int>(index);
  }
  return -1;
}

}  // namespace tessaly::level_tools
