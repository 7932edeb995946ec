#pragma once

#include <functional>
#include <memory>
#include <set>

#include "base/random.h"
#include "base/ref.h"
#include "game/levels/generated_level_data.h"
#include "level_tools/constants.h"

namespace tessaly::base {
class Fields;
}

namespace tessaly::game {
class CellConfig;
}

namespace tessaly::level_tools {

class LevelGeneratorAnalysisTool;

/// A pattern is a level whose hidden tiles, goal and points setting the new levels keep. Its letters give only the
/// size.
using Patterns = std::vector<game::GeneratedLevelData>;

/// One pattern a line. For a line that does not parse it calls `onBadLine` with its number and the reason, and goes on.
Patterns ReadPatterns(std::string_view text, const std::function<void(int, const std::string&)>& onBadLine);

/// What a run makes, and what it accepts.
struct PatternRules {
  int LevelsCountForPattern = 24;
  /// The least popular words at each reveal step; the second table is for the smallest board.
  std::vector<int> PopularWordsPerStepDefault = {15, 20, 50, 55, 70, 100, 200, 500, 1000};
  std::vector<int> PopularWordsPerStepSmall = {7, 10, 25, 27, 35, 50, 100, 250, 500};
  int MinPopularWords = LevelGeneratorConstants::MinPopularWords;
  /// A letter worth this much raises the target of a `Default` level.
  int ExpensiveLetterPoints = 8;

  void Describe(base::Fields& fields);

  /// Steps beyond a table take its last entry.
  int GetPopularWordsPerStep(std::size_t levelSize, std::size_t index) const;
};

/// Makes levels after patterns, one candidate at a time. The same patterns, rules and seed give the same levels.
class PatternRun {
 public:
  PatternRun(std::shared_ptr<const LevelGeneratorAnalysisTool> analysisTool, base::Ref<game::CellConfig> cellConfig,
             Patterns patterns, PatternRules rules, std::uint64_t seed);

  /// Every letter, as often as a level may hold it.
  static std::string AllAvailableLetters();

  int LevelsMade() const { return _levelsCount; }
  int LevelsWanted() const { return static_cast<int>(_generatedLevels.size()); }
  bool IsDone() const { return LevelsMade() == LevelsWanted(); }

  /// Draws one candidate for the next level. Rules that no letters can meet keep a run from ever being done.
  void Attempt();

  /// The level lines of a finished run: the first level of every pattern, then the second of each, and so on.
  std::vector<std::string> Lines() const;

 private:
  bool IsRichEnough(const game::GeneratedLevelData& level) const;
  std::uint8_t TargetFor(const game::GeneratedLevelData& level) const;

  std::shared_ptr<const LevelGeneratorAnalysisTool> _analysisTool;
  base::Ref<game::CellConfig> _cellConfig;
  Patterns _patterns;
  PatternRules _rules;
  base::Random _random;
  std::string _allAvailableLetters = AllAvailableLetters();
  std::vector<game::GeneratedLevelData> _generatedLevels;
  std::set<std::string> _acceptedLetters;
  /// The letters that each pattern has rejected.
  std::vector<std::set<std::string>> _generatedInvalidLevels;
  int _levelsCount = 0;
};

}  // namespace tessaly::level_tools
