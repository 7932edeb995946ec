/*
 * Turns level results and ranked words into lines of text for WriteDesktopFile. A preset becomes
 * one comma-separated row, which AddStatistics begins and AddReveals ends on the same Row. No
 * headings are written, so the order of the Add calls is the format itself. The word export
 * filters by rank and by a fixed list instead, and writes one word a line.
 */
#include "level_tools/generator/export_tools.h"

#include <algorithm>

#include "base/format.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "level_tools/files/desktop_files.h"

namespace tessaly::level_tools::LevelGeneratorExportTools {
namespace {

using Reveal = LevelGeneratorLetterRevealData;

// Fixes the number of length columns, and with it where the reveal columns begin. Longer words get
// no column.
constexpr std::size_t kLongestLengthColumn = 16;

/// The most common of the words that assets/words/player_only.txt keeps from the opponent.
constexpr std::array<std::string_view, 29> kExcludedWords = {
    "anal",  "anus", "arse",   "ass",  "asshole", "bastard", "bitch", "boob",   "cock", "crap",
    "cunt",  "damn", "dick",   "fart", "fuck",    "fucking", "penis", "piss",   "porn", "prick",
    "pussy", "rape", "rapist", "sex",  "shit",    "slut",    "tit",   "vagina", "whore"};

// Gathers columns in the order of the calls. Values are joined without quoting, so none may hold a
// comma.
class Row {
 public:
  // The fold runs from left to right and makes one column of each argument.
  template <class... Values>
  void Add(const Values&... values) {
    (_columns.push_back(base::Format("{0}", values)), ...);
  }
  std::string Text() const { return base::Join(_columns, ","); }

 private:
  std::vector<std::string> _columns;
};

std::string SizeText(std::size_t tiles) {
  const int index = SizeIndexOf(tiles);
  if (index < 0) return "unsupported";
  const BoardSize size = LevelGeneratorConstants::AvailableSizes[index];
  return base::Format("{0}x{1}", size.Rows, size.Columns);
}

void AddStatistics(const LevelAnalysis& analysis, std::u32string_view alphabet, Row& row) {
  const std::size_t tiles = base::CharacterCount(analysis.Level);
  row.Add(base::ToLowerInvariant(analysis.Level), tiles, SizeText(tiles));
  for (const std::string& letters : {analysis.UniqueLetters, analysis.MissingRegularLetters, analysis.MissingLetters}) {
    row.Add(base::ToLowerInvariant(letters), base::CharacterCount(letters));
  }
  row.Add(base::ToLowerInvariant(analysis.AlphabeticalLevel), analysis.CurrentWordsCount);
  for (const LevelGeneratorRankViewInfo& group : analysis.RankingViewInfos) row.Add(group.CurrentRankCount);
  for (const char32_t letter : alphabet) {
    const auto usage = analysis.LettersByUsage.find(letter);
    // Every letter of the alphabet fills a column, so later ones never shift. The dash keeps a
    // missing letter apart from a count of 0.
    row.Add(usage == analysis.LettersByUsage.end() ? "-" : std::to_string(usage->second.PopularWords));
  }
  for (std::size_t length = 1; length <= kLongestLengthColumn; ++length) row.Add(analysis.WordsOfLength(length));
}

void AddReveals(const std::vector<Reveal>& sequence, int popularWords, Row& row) {
  // TotalPopularWords is the count before its letter is revealed, so the first entry gives the
  // count at the start of play. With nothing hidden, that is every popular word.
  row.Add(sequence.size(), sequence.empty() ? popularWords : sequence.front().TotalPopularWords,
          base::Join(sequence, "", [](const Reveal& entry) { return base::ToUtf8(entry.Character); }));
  if (sequence.empty()) return;
  for (const auto number : {&Reveal::Index, &Reveal::Rounds}) {
    // Tiles 3 and 7 become "3|7", which keeps a list of any length in one column.
    row.Add(base::Join(sequence, "|", [&](const Reveal& entry) { return std::to_string(entry.*number); }));
  }
  // One column for each hidden letter, so the row's length varies, and these have to come last.
  for (const Reveal& entry : sequence) row.Add(entry.Step);
}

}  // namespace

std::string ResultToString(const LevelGeneratorResults& result, std::u32string_view alphabet) {
  Row row;
  AddStatistics(result, alphabet, row);
  // A preset added by hand has no sequence.
  AddReveals(result.LetterRevealData.value_or(std::vector<Reveal>()), result.PopularWords(), row);
  return row.Text();
}

void ExportPresets(const std::vector<LevelGeneratorResults>& results, std::u32string_view alphabet,
                   const LevelGeneratorSettings& settings) {
  std::vector<std::string> rows;
  for (const LevelGeneratorResults& result : results) rows.push_back(ResultToString(result, alphabet));
  WriteDesktopFile(settings.GeneratedDesktopFolderName, settings.ExportFileName, rows);
}

void ExportPopularWords(const RankedWords& allWords, const LevelGeneratorSettings& settings) {
  std::vector<std::string> words;
  for (const auto& [word, rank] : allWords) {
    // The limit itself is included: with a limit of 500, rank 500 stays and 501 goes.
    if (rank > settings.ExportPopularRank) continue;
    // Compares whole words in lower case, so a longer word that merely contains a listed one is
    // kept. The word is written in its own spelling.
    if (std::ranges::count(kExcludedWords, base::ToLowerAscii(word)) == 0) words.push_back(word);
  }
  // The name holds the number of words left after filtering, so it can only be made after the
  // loop.
  WriteDesktopFile(
      settings.GeneratedDesktopFolderName,
      base::Format(LevelGeneratorConstants::ExportPopularFileName, settings.ExportPopularRank, words.size()), words);
}

}  // namespace tessaly::level_tools::LevelGeneratorExportTools
