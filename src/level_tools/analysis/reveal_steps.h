#pragma once

#include <span>

#include "level_tools/analysis/level_analysis.h"

namespace tessaly::game {
struct GeneratedLevelData;
}

namespace tessaly::level_tools {

class LevelGeneratorAnalysisTool;

/// The board once the lowest `Step` reveal rounds have opened their tiles.
struct LevelGeneratorLetterRevealDataV2 {
  int TotalPopularWords = 0;
  int Step = 0;
  /// The letters that open next; none at the last step, which is the whole level.
  std::u32string Letters;

  bool operator==(const LevelGeneratorLetterRevealDataV2&) const = default;
};
using LevelGeneratorResultsV2 = AnalysisWithReveals<LevelGeneratorLetterRevealDataV2>;

/// One tile of a level that is being laid out.
struct DraftTile {
  /// NUL while the tile is empty.
  char32_t Letter = U'\0';
  /// Above 0 for a tile that starts hidden.
  int RevealRound = 0;
};

/// The tiles of `level`. Of two rounds for one tile the first holds, as in the game.
std::vector<DraftTile> TilesOf(const game::GeneratedLevelData& level);

namespace LevelGeneratorLetterRevealToolV2 {

/// The popular words at each step, from all hidden tiles withheld up to the whole level. Empty tiles play no part.
std::vector<LevelGeneratorLetterRevealDataV2> GetSequence(const LevelGeneratorAnalysisTool& analysisTool,
                                                          std::span<const DraftTile> tiles);

}  // namespace LevelGeneratorLetterRevealToolV2

}  // namespace tessaly::level_tools
