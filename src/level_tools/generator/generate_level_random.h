#pragma once

#include <deque>
#include <memory>

#include "base/random.h"
#include "level_tools/analysis/level_analysis.h"
#include "level_tools/generator/settings.h"

namespace tessaly::level_tools {

class LevelGeneratorAnalysisTool;

/// Draws letter sets at random. To keep them varied, each leaves out a pair of letters, and the pairs take turns.
class GenerateLevelRandom {
 public:
  static constexpr int kAttemptsPerRemoval = 250;

  GenerateLevelRandom(std::shared_ptr<const LevelGeneratorAnalysisTool> analysisTool, std::uint64_t seed)
      : _analysisTool(std::move(analysisTool)), _random(seed) {}

  /// One attempt; nothing when its letters are not rich enough. A focus letter must be in the alphabet.
  std::optional<LevelAnalysis> GenerateLevel(const LevelGeneratorSettings& settings, BoardSize size,
                                             bool needsDetailedAnalysis);

  /// The pairs still to come, beginning with the one that the next attempt leaves out.
  const std::deque<std::u32string>& PossibleLetterRemovals() const { return _possibleLetterRemovals; }

 private:
  void GenerateAllTwoLetterCombinations();
  std::u32string ChooseLetters(int count, char32_t focusLetter, std::u32string_view removal);

  std::shared_ptr<const LevelGeneratorAnalysisTool> _analysisTool;
  base::Random _random;
  std::deque<std::u32string> _possibleLetterRemovals;
  /// Made with the first of them.
  int _attempts = 0;
};

}  // namespace tessaly::level_tools
