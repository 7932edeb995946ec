#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::level_tools {

struct LevelGeneratorWordInfo {
  std::string Word;
  /// From 1, the most popular, to 255.
  int Rank = 0;
};
using RankedWords = std::vector<LevelGeneratorWordInfo>;

/// Appends the lines "word,rank" of `text`. A line without a comma is passed over; one with a bad rank is logged too,
/// under the name `source`.
void ReadRankedWords(std::string_view text, std::string_view source, RankedWords& words);

struct RankRange {
  int First = 0;
  int Last = 0;
};

/// What one analysis found of one rank.
struct LevelGeneratorRankData {
  int CurrentWordsCount = 0;
  /// The words, each after a blank; only a detailed analysis collects them.
  std::string Words;
};

/// The rank groups, and how many words of the whole list each holds.
class LevelGeneratorRankingTools {
 public:
  static constexpr int kRanks = 255;
  /// Ranks 151 to 160 are in no group; exported statistics have always left them out.
  static constexpr std::array<RankRange, 7> RankingGroups = {
      {{1, 50}, {51, 75}, {76, 100}, {101, 150}, {161, 200}, {201, 254}, {255, 255}}};

  explicit LevelGeneratorRankingTools(const RankedWords& words);

  static constexpr bool IsWordPopular(int rank) { return rank <= RankingGroups.front().Last; }
  /// `rankings` has rank r at index r - 1.
  static int GetCurrentRanks(std::span<const LevelGeneratorRankData> rankings, RankRange range);
  int GetTotalRanks(RankRange range) const;

 private:
  std::array<int, kRanks> _generalRankings{};
};

}  // namespace tessaly::level_tools
