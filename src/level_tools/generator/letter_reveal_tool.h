#pragma once

#include <memory>

#include "base/random.h"
#include "level_tools/analysis/level_analysis.h"
#include "level_tools/constants.h"

namespace tessaly::level_tools {

class LevelGeneratorAnalysisTool;

/// One letter that starts hidden.
struct LevelGeneratorLetterRevealData {
  char32_t Character = U'\0';
  /// The popular words while this letter and all that open after it are hidden.
  int TotalPopularWords = 0;
  /// The popular words gained when it opens.
  int Step = 0;
  /// The level without this letter and those that open after it.
  std::u32string ReducedLevel;
  /// The round in which it opens.
  int Rounds = 0;
  /// Its tile.
  int Index = -1;
};
using LevelGeneratorResults = AnalysisWithReveals<LevelGeneratorLetterRevealData>;

/// A level with at most `PopularWords` hides `LettersCount` letters.
struct LevelGeneratorLetterRevealEdge {
  int PopularWords = 0;
  int LettersCount = 0;
};

/// How much of a level is hidden.
struct LetterRevealRules {
  /// By rising `PopularWords`; the first that fits holds.
  std::vector<LevelGeneratorLetterRevealEdge> LetterRevealEdges;
  /// For a level that no edge fits.
  int MaxClosedLettersCount = LevelGeneratorConstants::MaxClosedLetters;
  /// The share of the popular words that is left at the start of play: above the first, and at most the second.
  float MinimumPercentage = LevelGeneratorConstants::LetterRevealMinimumPercentage;
  float MaximumPercentage = LevelGeneratorConstants::LetterRevealMaximumPercentage;

  void AddEdge(LevelGeneratorLetterRevealEdge edge);
  int GetLettersNeeded(int uniqueLetters, int totalPopularWords) const;
};

/// Chooses the letters that start hidden, so that those which matter most open last.
class LevelGeneratorLetterRevealTool {
 public:
  using Sequence = std::vector<LevelGeneratorLetterRevealData>;
  static constexpr int kTrials = 501;

  LevelGeneratorLetterRevealTool(std::shared_ptr<const LevelGeneratorAnalysisTool> analysisTool, std::uint64_t seed)
      : _analysisTool(std::move(analysisTool)), _random(seed) {}

  /// In the order in which the letters open; nothing when no trial left the share that `rules` ask for.
  std::optional<Sequence> GetSequence(const LevelAnalysis& currentAnalysis, const LetterRevealRules& rules);

 private:
  Sequence Order(std::u32string hidden, const std::u32string& level, int popularWords);
  /// The one of `characters` without which the level loses most.
  LevelGeneratorLetterRevealData GetMaxId(std::u32string_view characters, const std::u32string& level, int popularWords,
                                          int rounds) const;
  int FindRandomIndex(std::u32string_view level, char32_t character);

  std::shared_ptr<const LevelGeneratorAnalysisTool> _analysisTool;
  base::Random _random;
};

}  // namespace tessaly::level_tools
