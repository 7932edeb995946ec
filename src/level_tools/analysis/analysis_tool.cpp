/*
 * Finds which words of a ranked list can be spelled from a given set of letters. The constructor
 * turns each word into bit masks once, and sets the popular words aside with their indexes.
 * Analyze and GetPopularWords build the same masks for a level and compare them word by word; a
 * word that holds some letter four times or more is also checked by exact counts. Both queries are
 * const and collect their results in local variables.
 */
#include "level_tools/analysis/analysis_tool.h"

#include <algorithm>
#include <bit>

#include "base/unicode.h"
#include "game/dictionary/language_helper.h"

namespace tessaly::level_tools {
namespace {

using Ranking = LevelGeneratorRankingTools;

LetterUsage UsageOf(std::u32string_view letters) {
  LetterUsage usage;
  for (const char32_t letter : letters) ++usage[letter].Count;
  return usage;
}

// Joins the words of the ranks from First to Last, both included and counted from 1. Without a
// detailed analysis the ranks hold no words, and the text is empty.
std::string GroupText(std::span<const LevelGeneratorRankData> ranks, RankRange range) {
  constexpr std::size_t kLimit = LevelGeneratorConstants::DisplayCharactersLimit;
  std::string text;
  for (int rank = range.First; rank <= range.Last; ++rank) {
    text += ranks[rank - 1].Words;
    // A character takes at least one byte in UTF-8, so a text with no more bytes than the limit
    // cannot have too many characters. Only a longer one needs the real cut, which may still find
    // nothing to remove.
    if (text.size() <= kLimit) continue;
    const std::string_view shown = base::CutToCharacters(text, kLimit);
    if (shown.size() < text.size()) return std::string(shown) + "...";
  }
  return text;
}

}  // namespace

// Moves the letter one mask further at each call, up to the fourth. The masks are filled from the
// highest down, since setting `once` first would let a single call run through all four. For index
// 2 the first call sets bit 4 in `once`, and the second sets it in `twice`. The index must be
// below 32.
void LevelGeneratorAnalysisTool::Tally::Add(std::uint8_t letterIndex) {
  const std::uint32_t letter = 1u << letterIndex;
  more |= thrice & letter;
  thrice |= twice & letter;
  twice |= once & letter;
  once |= letter;
}

// The members are initialized in the order of their declaration, so the ranking tools read the
// word list from the member after it has been moved there.
LevelGeneratorAnalysisTool::LevelGeneratorAnalysisTool(RankedWords allWords, const game::ILanguageHelper& language)
    : _allWords(std::move(allWords)),
      _rankingTools(_allWords),
      _alphabet(language),
      _allCharacters(base::ToUtf32(base::ToUtf8(language.GetAllCharacters()))) {
  _tallies.reserve(_allWords.size());
  for (const auto& [word, rank] : _allWords) {
    Tally tally;
    for (std::size_t offset = 0; offset < word.size();) tally.Add(_alphabet.Next(word, offset));
    if (Ranking::IsWordPopular(rank)) {
      _popularTallies.push_back(tally);
      // Taken before the tally is added below, so the size is still this word's own index in
      // `_allWords`.
      _popularIndexes.push_back(static_cast<std::uint32_t>(_tallies.size()));
      CountLetters(tally, _totalPopularWords);
    }
    _tallies.push_back(tally);
  }
}

LevelAnalysis LevelGeneratorAnalysisTool::Analyze(std::string_view level, int totalCharactersCount,
                                                  bool needsDetailedAnalysis) const {
  const std::u32string letters = base::ToUtf32(level);
  const Tally available = TallyOf(letters);
  LevelAnalysis analysis{.LettersByUsage = UsageOf(letters),
                         .TotalWordsCount = static_cast<int>(_allWords.size()),
                         .Level = std::string(level)};
  // The index is the length itself, hence one slot more than the greatest length. The level's own
  // length must fit, because a word may use up all its letters.
  analysis.LengthCount.resize(std::max(totalCharactersCount, static_cast<int>(letters.size())) + 1);

  std::vector<LevelGeneratorRankData> ranks(Ranking::kRanks);
  LetterTotals popularWords{};
  for (std::size_t index = 0; index < _tallies.size(); ++index) {
    const Tally& tally = _tallies[index];
    if (!available.Covers(tally)) continue;
    const auto& [word, rank] = _allWords[index];
    // The masks cannot tell four from five: a word with five of a letter passes against a level
    // with four, so the exact counts decide.
    if (tally.more && !CanWordBeMadeWithPreset(word, analysis.LettersByUsage)) continue;
    ++analysis.CurrentWordsCount;
    ++analysis.LengthCount[base::CharacterCount(word)];
    // Ranks count from 1, the vector from 0.
    ++ranks[rank - 1].CurrentWordsCount;
    if (needsDetailedAnalysis) ranks[rank - 1].Words.append(1, ' ').append(word);
    if (Ranking::IsWordPopular(rank)) CountLetters(tally, popularWords);
  }

  for (auto& [letter, usage] : analysis.LettersByUsage) {
    // Characters outside the alphabet have no slot in the totals and keep their zeros.
    if (!IsInAlphabet(letter)) continue;
    usage.PopularWords = popularWords[_alphabet.IndexOf(letter)];
    usage.TotalPopularWords = _totalPopularWords[_alphabet.IndexOf(letter)];
  }
  analysis.RankingViewInfos = GroupRanks(ranks);
  ListLetters(letters, analysis);
  return analysis;
}

int LevelGeneratorAnalysisTool::GetPopularWords(std::u32string_view level) const {
  const Tally available = TallyOf(level);
  const LetterUsage usage = UsageOf(level);
  int count = 0;
  // The tests must stay the same as in Analyze, or the two would disagree on how many popular
  // words a level has.
  for (std::size_t index = 0; index < _popularTallies.size(); ++index) {
    const Tally& tally = _popularTallies[index];
    bool canBeMade = available.Covers(tally);
    if (tally.more && canBeMade) canBeMade = CanWordBeMadeWithPreset(_allWords[_popularIndexes[index]].Word, usage);
    count += canBeMade;
  }
  return count;
}

// Every distinct letter must reach its own minimum as well. One outside the alphabet has a count
// of zero, so it fails any limit above zero.
bool LevelGeneratorAnalysisTool::IsValid(const LevelAnalysis& analysis, const RichnessLimits& limits) {
  return analysis.PopularWords() >= limits.MinPopularWords &&
         std::ranges::all_of(analysis.LettersByUsage, [&](const auto& entry) {
           return entry.second.PopularWords >= LevelGeneratorLetterHelpers::GetPopularWordsMin(limits, entry.first);
         });
}

// For "aab" the level needs two of a and one of b. A letter that the level lacks fails at once,
// and an empty word passes.
bool LevelGeneratorAnalysisTool::CanWordBeMadeWithPreset(std::string_view word, const LetterUsage& lettersByUsage) {
  const std::u32string letters = base::ToUtf32(word);
  return std::ranges::all_of(letters, [&](char32_t letter) {
    const auto usage = lettersByUsage.find(letter);
    return usage != lettersByUsage.end() && std::ranges::count(letters, letter) <= usage->second.Count;
  });
}

void LevelGeneratorAnalysisTool::CountLetters(const Tally& word, LetterTotals& totals) {
  // Clears the lowest set bit at each step, so 10110 in binary counts for the slots 1, 2 and 4. A
  // letter counts once per word, however often the word repeats it.
  for (std::uint32_t rest = word.once; rest != 0; rest &= rest - 1) ++totals[std::countr_zero(rest)];
}

LevelGeneratorAnalysisTool::Tally LevelGeneratorAnalysisTool::TallyOf(std::u32string_view level) const {
  Tally tally;
  for (const char32_t letter : level) {
    if (IsInAlphabet(letter)) tally.Add(_alphabet.IndexOf(letter));
  }
  return tally;
}

std::vector<LevelGeneratorRankViewInfo> LevelGeneratorAnalysisTool::GroupRanks(
    std::span<const LevelGeneratorRankData> ranks) const {
  std::vector<LevelGeneratorRankViewInfo> groups;
  for (const RankRange range : Ranking::RankingGroups) {
    // The order of the groups matters, since PopularWords() reads the first one.
    groups.push_back(
        {range, Ranking::GetCurrentRanks(ranks, range), _rankingTools.GetTotalRanks(range), GroupText(ranks, range)});
  }
  return groups;
}

// Takes the letters by value, so sorting them leaves the caller's order alone.
void LevelGeneratorAnalysisTool::ListLetters(std::u32string letters, LevelAnalysis& analysis) const {
  std::ranges::sort(letters);
  analysis.AlphabeticalLevel = base::ToUtf8(letters);
  // The map is ordered by character code, so these come out sorted too, while the missing letters
  // follow the order of `_allCharacters`.
  for (const auto& [letter, usage] : analysis.LettersByUsage) base::AppendUtf8(analysis.UniqueLetters, letter);
  for (const char32_t letter : _allCharacters) {
    if (analysis.LettersByUsage.contains(letter)) continue;
    base::AppendUtf8(analysis.MissingLetters, letter);
    if (!LevelGeneratorLetterHelpers::IsRare(letter)) base::AppendUtf8(analysis.MissingRegularLetters, letter);
  }
}

}  // namespace tessaly::level_tools
