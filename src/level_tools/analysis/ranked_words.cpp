/*
 * Turns the text of a ranked word list into entries and tallies them by rank, so that a rank range
 * can be summed without another pass over the list. Both tallies, the whole list's and that of one
 * analysis, keep rank r at index r - 1. The sums include both ends of a range.
 */
#include "level_tools/analysis/ranked_words.h"

#include "base/format.h"
#include "base/numbers.h"
#include "engine/scene/log.h"
#include "level_tools/files/lines.h"

namespace tessaly::level_tools {

void ReadRankedWords(std::string_view text, std::string_view source, RankedWords& words) {
  ForEachLine(text, [&](std::string_view line, int number) {
    const std::size_t comma = line.find(',');
    if (comma == line.npos) return;
    // Text that doesn't parse becomes 0 and fails the check below, as 256 does.
    const int rank = base::ParseInt(line.substr(comma + 1)).value_or(0);
    if (rank >= 1 && rank <= LevelGeneratorRankingTools::kRanks) {
      words.push_back({std::string(line.substr(0, comma)), rank});
    } else {
      engine::Log::Error(base::Format("{0}:{1}: the rank must be a whole number from 1 to 255", source, number));
    }
  });
}

LevelGeneratorRankingTools::LevelGeneratorRankingTools(const RankedWords& words) {
  // A word listed twice counts twice, and a rank outside 1 to 255 makes `at` throw.
  for (const LevelGeneratorWordInfo& info : words) ++_generalRankings.at(info.Rank - 1);
}

int LevelGeneratorRankingTools::GetCurrentRanks(std::span<const LevelGeneratorRankData> rankings, RankRange range) {
  int count = 0;
  for (int rank = range.First; rank <= range.Last; ++rank) count += rankings[rank - 1].CurrentWordsCount;
  return count;
}

int LevelGeneratorRankingTools::GetTotalRanks(RankRange range) const {
  int count = 0;
  for (int rank = range.First; rank <= range.Last; ++rank) count += _generalRankings[rank - 1];
  return count;
}

}  // namespace tessaly::level_tools
