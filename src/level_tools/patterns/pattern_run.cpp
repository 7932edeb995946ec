/*
 * Turns patterns into levels by drawing random letters and keeping the draws that hold enough
 * popular words. ReadPatterns parses the patterns, a PatternRun takes them with rules and a seed,
 * and its caller repeats Attempt until IsDone, then takes Lines. Attempt copies the current
 * pattern, gives it new letters, asks IsRichEnough and lets TargetFor set the score. The count of
 * accepted levels alone picks the pattern, so a failed draw leaves the same slot for the next
 * call.
 */
#include "level_tools/patterns/pattern_run.h"

#include <algorithm>

#include "base/fields.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "game/board/cell_config.h"
#include "game/levels/level_parser.h"
#include "level_tools/analysis/analysis_tool.h"
#include "level_tools/analysis/reveal_steps.h"
#include "level_tools/files/lines.h"

namespace tessaly::level_tools {
namespace {

/// The target for none, one, two, and three or more expensive letters.
constexpr std::array<std::uint8_t, 4> kScoresToWin = {32, 36, 40, 45};

}  // namespace

Patterns ReadPatterns(std::string_view text, const std::function<void(int, const std::string&)>& onBadLine) {
  Patterns patterns;
  ForEachLine(text, [&](std::string_view line, int number) {
    std::string error;
    if (auto pattern = game::LevelParser::TryParseLevel(line, error)) patterns.push_back(std::move(*pattern));
    if (!error.empty()) onBadLine(number, error);
  });
  return patterns;
}

void PatternRules::Describe(base::Fields& fields) {
  fields.Optional("levelsCountForPattern", LevelsCountForPattern);
  fields.Optional("popularWordsPerStepDefault", PopularWordsPerStepDefault);
  fields.Optional("popularWordsPerStepSmall", PopularWordsPerStepSmall);
  fields.Optional("minPopularWords", MinPopularWords);
  fields.Optional("expensiveLetterPoints", ExpensiveLetterPoints);
}

int PatternRules::GetPopularWordsPerStep(std::size_t levelSize, std::size_t index) const {
  // With the default table, index 12 takes entry 8, which is 1000. An empty table asks for no
  // words, and testing for it first keeps `size() - 1` from wrapping round.
  const std::vector<int>& table = SizeIndexOf(levelSize) == 0 ? PopularWordsPerStepSmall : PopularWordsPerStepDefault;
  return table.empty() ? 0 : table[std::min(index, table.size() - 1)];
}

// The vector sizes are read from the members `_patterns` and `_rules`, as the parameters are
// already moved from. Those two must therefore stay declared ahead of the vectors.
PatternRun::PatternRun(std::shared_ptr<const LevelGeneratorAnalysisTool> analysisTool,
                       base::Ref<game::CellConfig> cellConfig, Patterns patterns, PatternRules rules,
                       std::uint64_t seed)
    : _analysisTool(std::move(analysisTool)),
      _cellConfig(std::move(cellConfig)),
      _patterns(std::move(patterns)),
      _rules(std::move(rules)),
      _random(seed),
      _generatedLevels(_patterns.size() * std::max(_rules.LevelsCountForPattern, 0)),
      _generatedInvalidLevels(_patterns.size()) {}

std::string PatternRun::AllAvailableLetters() {
  std::string letters;
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    letters.append(LevelGeneratorLetterHelpers::GetMaxUsage(letter), letter);
  }
  return letters;
}

void PatternRun::Attempt() {
  // This also guards the divisions below: with no levels per pattern none are wanted, so the run
  // is done at once.
  if (IsDone()) return;
  const std::size_t patternIndex = _levelsCount / _rules.LevelsCountForPattern;
  const std::size_t levelIndex = _levelsCount % _rules.LevelsCountForPattern;

  game::GeneratedLevelData level = _patterns[patternIndex];
  _random.Shuffle(_allAvailableLetters);
  level.Level = _allAvailableLetters.substr(0, base::CharacterCount(level.Level));

  std::set<std::string>& rejected = _generatedInvalidLevels[patternIndex];
  // Accepted letters are barred for every pattern, rejected ones only for the pattern that failed
  // them, since the reveal steps depend on its tiles.
  if (_acceptedLetters.contains(level.Level) || rejected.contains(level.Level)) return;
  if (!IsRichEnough(level)) {
    rejected.insert(level.Level);
    return;
  }

  level.ScoreToWin = TargetFor(level);
  _acceptedLetters.insert(level.Level);
  // With 3 patterns and 24 levels each, count 25 gives pattern 1 and level 1, so slot 1 * 3 + 1 =
  // 4.
  _generatedLevels[levelIndex * _patterns.size() + patternIndex] = std::move(level);
  ++_levelsCount;
}

std::vector<std::string> PatternRun::Lines() const {
  std::vector<std::string> lines;
  for (const game::GeneratedLevelData& level : _generatedLevels) lines.push_back(level.ToCsv());
  return lines;
}

bool PatternRun::IsRichEnough(const game::GeneratedLevelData& level) const {
  if (base::Contains(level.Level, "q") && !base::Contains(level.Level, "u")) return false;
  // The whole-board count comes before the reveal sequence, so a poor draw never gets that far.
  if (_analysisTool->GetPopularWords(base::ToUtf32(level.Level)) < _rules.MinPopularWords) return false;
  const auto steps = LevelGeneratorLetterRevealToolV2::GetSequence(*_analysisTool, TilesOf(level));
  return std::ranges::all_of(steps, [&](const LevelGeneratorLetterRevealDataV2& step) {
    return step.TotalPopularWords >= _rules.GetPopularWordsPerStep(level.Level.size(), step.Step);
  });
}

std::uint8_t PatternRun::TargetFor(const game::GeneratedLevelData& level) const {
  if (level.WinCondition != game::WinCondition::Default) return level.ScoreToWin;
  const std::size_t expensive = std::ranges::count_if(level.Level, [&](char letter) {
    return _cellConfig->GetPointsForLetter(letter, true) >= _rules.ExpensiveLetterPoints;
  });
  // Two expensive letters give 40; five are capped to index 3 and give 45.
  return kScoresToWin[std::min(expensive, kScoresToWin.size() - 1)];
}

}  // namespace tessaly::level_tools
