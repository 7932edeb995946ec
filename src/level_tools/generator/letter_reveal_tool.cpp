/*
 * Draws sets of letters at random until hiding one leaves the asked share of popular words, then
 * orders that set by what each letter costs. GetSequence takes the number of letters from the
 * rules and hands the first draw that fits to Order. Order fills the sequence from its end,
 * calling GetMaxId on an ever smaller level. The random state moves on with each draw, so the same
 * level can get another answer next time.
 */
#include "level_tools/generator/letter_reveal_tool.h"

#include <algorithm>
#include <functional>

#include "base/unicode.h"
#include "game/rules/game_constants.h"
#include "level_tools/analysis/analysis_tool.h"

namespace tessaly::level_tools {
namespace {

using Edge = LevelGeneratorLetterRevealEdge;

/// `level` must hold each of `letters`; it loses one of each.
std::u32string Without(std::u32string level, std::u32string_view letters) {
  // Only one copy goes, so a letter that stands on two tiles keeps the other.
  for (const char32_t letter : letters) level.erase(level.find(letter), 1);
  return level;
}

}  // namespace

// Goes behind edges with an equal threshold and keeps the list sorted, which the binary search in
// GetLettersNeeded requires.
void LetterRevealRules::AddEdge(Edge edge) {
  LetterRevealEdges.insert(std::ranges::upper_bound(LetterRevealEdges, edge.PopularWords, {}, &Edge::PopularWords),
                           edge);
}

// With edges 10:2 and 20:4, ten popular words hide 2 letters, eleven hide 4, and twenty-one hide
// MaxClosedLettersCount. The clamp keeps the result within the distinct letters there are to draw
// from.
int LetterRevealRules::GetLettersNeeded(int uniqueLetters, int totalPopularWords) const {
  const auto edge = std::ranges::lower_bound(LetterRevealEdges, totalPopularWords, {}, &Edge::PopularWords);
  return std::clamp(edge == LetterRevealEdges.end() ? MaxClosedLettersCount : edge->LettersCount, 0, uniqueLetters);
}

auto LevelGeneratorLetterRevealTool::GetSequence(const LevelAnalysis& currentAnalysis, const LetterRevealRules& rules)
    -> std::optional<Sequence> {
  const std::u32string level = base::ToUtf32(currentAnalysis.Level);
  std::u32string distinct = base::ToUtf32(currentAnalysis.UniqueLetters);
  const int popularWords = currentAnalysis.PopularWords();
  const int needed = rules.GetLettersNeeded(static_cast<int>(distinct.size()), popularWords);
  // An empty sequence means that there is nothing to hide; nullopt means that the trials failed.
  if (needed == 0) return Sequence{};

  const auto all = static_cast<float>(popularWords);
  for (int trial = 0; trial < kTrials; ++trial) {
    _random.Shuffle(distinct);
    const std::u32string hidden = distinct.substr(0, needed);
    const auto left = static_cast<float>(_analysisTool->GetPopularWords(Without(level, hidden)));
    // With shares of 0.25 and 0.5, a level of 200 popular words must keep 51 to 100. A level with
    // none has 0 for both bounds, so no trial passes.
    if (rules.MinimumPercentage * all < left && left <= rules.MaximumPercentage * all) {
      return Order(hidden, level, popularWords);
    }
  }
  return std::nullopt;
}

auto LevelGeneratorLetterRevealTool::Order(std::u32string hidden, const std::u32string& level, int popularWords)
    -> Sequence {
  using namespace game::GameConstants::LetterReveal;
  // Of two letters that lose as much, the later in the alphabet opens later.
  std::ranges::sort(hidden, std::greater());
  Sequence sequence(hidden.size());
  std::u32string reduced = level;
  for (int position = static_cast<int>(hidden.size()) - 1; position >= 0; --position) {
    LevelGeneratorLetterRevealData& entry = sequence[position];
    // Say 100 words fall to 40 without e and to 70 without a. Then e takes the last place with a
    // step of 60, and a is measured next against the 40 that remain.
    entry = GetMaxId(hidden, reduced, popularWords, StartRound + position * StepRound);
    // Searched in the full level, because positions in the reduced one no longer match the tiles.
    entry.Index = FindRandomIndex(level, entry.Character);
    std::erase(hidden, entry.Character);
    reduced = entry.ReducedLevel;
    popularWords = entry.TotalPopularWords;
  }
  return sequence;
}

LevelGeneratorLetterRevealData LevelGeneratorLetterRevealTool::GetMaxId(std::u32string_view characters,
                                                                        const std::u32string& level, int popularWords,
                                                                        int rounds) const {
  // Lower than a loss of 0, so that a letter whose removal costs no words can still be chosen. The
  // strict comparison below keeps the first of equals, which the sort in Order relies on.
  LevelGeneratorLetterRevealData best{.Step = -1};
  for (const char32_t& letter : characters) {
    std::u32string reduced = Without(level, {&letter, 1});
    const int left = _analysisTool->GetPopularWords(reduced);
    if (popularWords - left > best.Step) best = {letter, left, popularWords - left, std::move(reduced), rounds};
  }
  return best;
}

int LevelGeneratorLetterRevealTool::FindRandomIndex(std::u32string_view level, char32_t character) {
  std::vector<int> positions;
  for (int position = 0; position < std::ssize(level); ++position) {
    if (level[position] == character) positions.push_back(position);
  }
  return positions.empty() ? -1 : positions[_random.Next(static_cast<int>(positions.size()))];
}

}  // namespace tessaly::level_tools
