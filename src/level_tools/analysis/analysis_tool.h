#pragma once

#include <cstdint>

#include "game/dictionary/alphabet.h"
#include "level_tools/analysis/letter_helpers.h"
#include "level_tools/analysis/level_analysis.h"

namespace tessaly::level_tools {

/// Measures sets of letters against a ranked word list, for both generators and the editor. A character outside the
/// alphabet makes no word.
class LevelGeneratorAnalysisTool {
 public:
  LevelGeneratorAnalysisTool(RankedWords allWords, const game::ILanguageHelper& language);

  const RankedWords& AllWords() const { return _allWords; }
  const std::u32string& AllCharacters() const { return _allCharacters; }
  bool IsInAlphabet(char32_t letter) const { return _alphabet.IndexOf(letter) != game::Alphabet::kNoLetter; }

  /// The length counts reach up to `totalCharactersCount`, or to the level's length if that is more.
  LevelAnalysis Analyze(std::string_view level, int totalCharactersCount, bool needsDetailedAnalysis) const;
  /// The count of the first rank group alone, at a fraction of the cost.
  int GetPopularWords(std::u32string_view level) const;

  static bool IsValid(const LevelAnalysis& analysis, const RichnessLimits& limits);
  static bool CanWordBeMadeWithPreset(std::string_view word, const LetterUsage& lettersByUsage);

 private:
  /// The letters that occur at least once, twice and three times, one bit each. That decides nearly every word
  /// without reading it.
  struct Tally {
    std::uint32_t once = 0;
    std::uint32_t twice = 0;
    std::uint32_t thrice = 0;
    std::uint32_t more = 0;

    void Add(std::uint8_t letterIndex);
    bool Covers(const Tally& word) const {
      return ((word.once & ~once) | (word.twice & ~twice) | (word.thrice & ~thrice) | (word.more & ~more)) == 0;
    }
  };

  using LetterTotals = std::array<int, game::Alphabet::kSlots>;

  static void CountLetters(const Tally& word, LetterTotals& totals);
  Tally TallyOf(std::u32string_view level) const;
  std::vector<LevelGeneratorRankViewInfo> GroupRanks(std::span<const LevelGeneratorRankData> ranks) const;
  void ListLetters(std::u32string letters, LevelAnalysis& analysis) const;

  RankedWords _allWords;
  LevelGeneratorRankingTools _rankingTools;
  game::Alphabet _alphabet;
  std::u32string _allCharacters;
  /// One for each word.
  std::vector<Tally> _tallies;
  /// The popular words again, close together, since one level may have them counted hundreds of times.
  std::vector<Tally> _popularTallies;
  std::vector<std::uint32_t> _popularIndexes;
  LetterTotals _totalPopularWords{};
};

}  // namespace tessaly::level_tools
