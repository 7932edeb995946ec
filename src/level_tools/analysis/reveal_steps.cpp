/*
 * Unpacks a stored level into tiles, and works out how many popular words the open letters allow
 * as the hidden ones are revealed round by round.
 */
#include "level_tools/analysis/reveal_steps.h"

#include "base/unicode.h"
#include "game/levels/generated_level_data.h"
#include "level_tools/analysis/analysis_tool.h"

namespace tessaly::level_tools {

std::vector<DraftTile> TilesOf(const game::GeneratedLevelData& level) {
  std::vector<DraftTile> tiles;
  for (const char32_t letter : base::ToUtf32(level.Level)) tiles.push_back({letter});
  // Going backwards writes the earliest entry last: ids 3 and 3 with rounds 2 and 5 leave tile 3
  // at round 2.
  for (std::size_t position = level.LetterRevealIds.size(); position-- > 0;) {
    tiles.at(level.LetterRevealIds[position]).RevealRound = level.RoundsAt(position);
  }
  return tiles;
}

std::vector<LevelGeneratorLetterRevealDataV2> LevelGeneratorLetterRevealToolV2::GetSequence(
    const LevelGeneratorAnalysisTool& analysisTool, std::span<const DraftTile> tiles) {
  std::u32string open;
  // The map sorts by round, so gaps don't matter: rounds 2 and 5 give steps 0, 1 and 2.
  std::map<int, std::u32string> hiddenByRound;
  for (const DraftTile& tile : tiles) {
    if (tile.Letter != U'\0') (tile.RevealRound > 0 ? hiddenByRound[tile.RevealRound] : open) += tile.Letter;
  }

  std::vector<LevelGeneratorLetterRevealDataV2> steps;
  const auto addStep = [&](const std::u32string& opensNext) {
    // Counts before `opensNext` is added, hence the extra step at the end for the whole level.
    steps.push_back({analysisTool.GetPopularWords(open), static_cast<int>(steps.size()), opensNext});
    open += opensNext;
  };
  for (const auto& [round, letters] : hiddenByRound) addStep(letters);
  addStep({});
  return steps;
}

}  // namespace tessaly::level_tools
