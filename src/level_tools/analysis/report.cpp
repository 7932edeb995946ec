/*
 * Formats a finished analysis as marked-up text and computes no statistics of its own. The letter
 * report joins three sections, each built by a helper that ends its lines with a line break, so
 * one more break leaves a blank line between sections. Limits affect only the color of a line,
 * never whether it appears.
 */
#include "level_tools/analysis/report.h"

#include "base/format.h"
#include "base/unicode.h"

namespace tessaly::level_tools::Report {
namespace {

using base::Format;
using namespace LevelGeneratorLetterHelpers;

std::string Colored(std::string_view color, std::string_view text) {
  return Format("<color={0}>{1}</color>", color, text);
}

std::string RankGroups(const LevelAnalysis& analysis, const RichnessLimits& limits) {
  std::string text = "<b>Rank Groups Analysis:</b>\n";
  for (const LevelGeneratorRankViewInfo& group : analysis.RankingViewInfos) {
    const std::string line =
        Format("{0} - {1}: {2}/{3}", group.Range.First, group.Range.Last, group.CurrentRankCount, group.TotalRankCount);
    // Only a group whose last rank is 50 or lower can turn red: 1 to 50 qualifies, 51 to 75
    // doesn't, however few words it has.
    const bool isPoor =
        LevelGeneratorRankingTools::IsWordPopular(group.Range.Last) && group.CurrentRankCount < limits.MinPopularWords;
    text += (isPoor ? Colored("red", line) : line) + '\n';
  }
  return text;
}

std::string Alphabet(const LevelAnalysis& analysis) {
  // Counts characters rather than bytes, so a letter that takes two bytes in UTF-8 still counts
  // once.
  const auto counted = [](std::string_view name, std::string_view letters) {
    return Format("{0}: {1} ({2})\n", name, letters, base::CharacterCount(letters));
  };
  return "<b>Alphabetical Analysis:</b>\nAZ: " + analysis.AlphabeticalLevel + '\n' +
         counted("Unique", analysis.UniqueLetters) + counted("Missing", analysis.MissingLetters) +
         counted("Missing Regular", analysis.MissingRegularLetters);
}

std::string Usage(const LevelAnalysis& analysis, const RichnessLimits& limits) {
  std::string text = "<b>Letter Analytics(1-50):</b>\n";
  for (const auto& [letter, usage] : analysis.LettersByUsage) {
    const std::string line =
        Format("{0}: {1}/{2} ({3})\n", base::ToUtf8(letter), usage.PopularWords, usage.TotalPopularWords, usage.Count);
    // Too many copies of a letter or too few popular words with it are each enough for red. Red is
    // tested first, so a rare letter that breaks a limit is red and not blue.
    if (usage.Count > GetMaxUsage(letter) || usage.PopularWords < GetPopularWordsMin(limits, letter)) {
      text += Colored("red", line);
    } else {
      text += IsRare(letter) ? Colored("blue", line) : line;
    }
  }
  return text;
}

}  // namespace

std::string Letters(const LevelAnalysis& analysis, const RichnessLimits& limits) {
  return RankGroups(analysis, limits) + '\n' + Alphabet(analysis) + '\n' + Usage(analysis, limits);
}

std::string Lengths(const LevelAnalysis& analysis, int longest) {
  std::string text;
  for (int length = 1; length <= longest; ++length) {
    // A length that no word has gets no line, so the lengths listed may have gaps.
    if (const int count = analysis.WordsOfLength(length)) text += Format("{0}: {1} words\n", length, count);
  }
  return text;
}

std::string PossibleWords(const LevelAnalysis& analysis) {
  return Format("Possible Words:{0} /{1}", analysis.CurrentWordsCount, analysis.TotalWordsCount);
}

std::string LettersCount(std::string_view level, int tiles) {
  const int letters = static_cast<int>(base::CharacterCount(level));
  const std::string text = Format("{0}/{1}", letters, tiles);
  // With 20 tiles, 19/20 and 21/20 are red, while 20/20 and the untouched 0/20 stay plain.
  return letters > 0 && letters != tiles ? Colored("red", text) : text;
}

std::vector<std::string> SizeOptions() {
  std::vector<std::string> options;
  // Keeps the order of `AvailableSizes`, because the editor turns the chosen option back into an
  // index of that array.
  for (const BoardSize size : LevelGeneratorConstants::AvailableSizes) {
    options.push_back(Format("{0}x{1} - {2} letters", size.Rows, size.Columns, size.Tiles()));
  }
  return options;
}

}  // namespace tessaly::level_tools::Report
