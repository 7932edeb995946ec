/*
 * Makes one random letter set a call and returns its analysis if the settings accept it. A
 * shuffled queue supplies the pair of letters to leave out, and its front pair stays in use until
 * a set is accepted or its attempts run out. An empty queue is filled again on the next call.
 */
#include "level_tools/generator/generate_level_random.h"

#include <algorithm>

#include "base/unicode.h"
#include "level_tools/analysis/analysis_tool.h"

namespace tessaly::level_tools {

using namespace LevelGeneratorLetterHelpers;

std::optional<LevelAnalysis> GenerateLevelRandom::GenerateLevel(const LevelGeneratorSettings& settings, BoardSize size,
                                                                bool needsDetailedAnalysis) {
  if (_possibleLetterRemovals.empty()) GenerateAllTwoLetterCombinations();
  const std::u32string letters = ChooseLetters(size.Tiles(), settings.FocusLetter, _possibleLetterRemovals.front());
  LevelAnalysis analysis = _analysisTool->Analyze(base::ToUtf8(letters), size.Tiles(), needsDetailedAnalysis);

  const bool isValid = LevelGeneratorAnalysisTool::IsValid(analysis, settings);
  // Success retires the pair at once, otherwise the 250th failure does. Either way the next pair
  // starts counting from 0.
  if (isValid || ++_attempts == kAttemptsPerRemoval) {
    _possibleLetterRemovals.pop_front();
    _attempts = 0;
  }
  return isValid ? std::optional(std::move(analysis)) : std::nullopt;
}

void GenerateLevelRandom::GenerateAllTwoLetterCombinations() {
  const std::u32string& letters = _analysisTool->AllCharacters();
  for (std::size_t first = 0; first < letters.size(); ++first) {
    // Pairing only with later letters gives each pair once: "abc" yields ab, ac and bc.
    for (const char32_t second : letters.substr(first + 1)) _possibleLetterRemovals.push_back({letters[first], second});
  }
  _random.Shuffle(_possibleLetterRemovals);
}

std::u32string GenerateLevelRandom::ChooseLetters(int count, char32_t focusLetter, std::u32string_view removal) {
  std::u32string pool = _analysisTool->AllCharacters();
  // The focus letter stays in the pool even when the pair names it.
  std::erase_if(pool, [&](char32_t letter) { return letter != focusLetter && removal.find(letter) != removal.npos; });

  std::u32string level;
  const auto choose = [&](char32_t letter) {
    level += letter;
    // After one rare letter, the other rare ones leave the pool, while the chosen one may still
    // repeat up to its own limit.
    if (IsRare(letter)) std::erase_if(pool, [&](char32_t other) { return other != letter && IsRare(other); });
    if (std::ranges::count(level, letter) == GetMaxUsage(letter)) std::erase(pool, letter);
  };
  // Taken first, so that the set is sure to contain it and its use counts towards the limit.
  if (IsFocus(focusLetter)) choose(focusLetter);
  // The pool holds at least 42 uses, which is more than the largest board takes.
  while (std::ssize(level) < count) choose(pool.at(_random.Next(static_cast<int>(pool.size()))));
  return level;
}

}  // namespace tessaly::level_tools
