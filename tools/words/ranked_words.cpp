/*
 * Collects the playable words and ranks each by the smallest SCOWL size that lists it. Curated
 * additions come next and can only make a word commoner. Removals come last, so they win over both
 * sources.
 */
#include "words/ranked_words.h"

#include <algorithm>
#include <stdexcept>

#include "words/text_file.h"

namespace tessaly::words {
namespace {

/// No rank may fall in 151..160, which is in none of the level tools' rank groups.
const std::map<int, std::uint8_t> kRankOfSize = {{10, 10},  {20, 20},  {35, kLastPopularRank},
                                                 {40, 60},  {50, 90},  {55, 120},
                                                 {60, 180}, {70, 220}, {80, kSecondListRank}};

/// Drops the accents of the lower-case letters from U+00E0 on, the only ones SCOWL uses.
std::string FoldAccents(std::string_view word) {
  // The index is the low five bits of the second UTF-8 byte: "é" is C3 A9, and A9 & 1F is 9, which
  // gives "e". A "?" marks a letter without a plain counterpart; FitsTheBoard then refuses the
  // word.
  constexpr std::string_view kPlainLetters = "aaaaaa?ceeeeiiii?nooooo?ouuuuy?y";
  std::string folded;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const bool isAccented = word[i] == '\xC3' && i + 1 < word.size() && (word[i + 1] & 0xE0) == 0xA0;
    // The increment steps over the second byte of the accented letter.
    folded += isAccented ? kPlainLetters[word[++i] & 0x1F] : word[i];
  }
  return folded;
}

bool FitsTheBoard(std::string_view word) {
  return word.size() >= 2 && word.size() <= 15 &&
         std::ranges::all_of(word, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

void AddCuratedWords(const std::filesystem::path& path, RankedWords& words) {
  const std::string text = ReadText(path);
  for (const std::string_view line : ContentLines(text)) {
    const auto fields = Split(line, ' ');
    // For text that is no number atoi returns 0, which is not a size in the table, so the line is
    // reported below.
    const auto size = kRankOfSize.find(std::atoi(std::string(fields.at(0)).c_str()));
    if (size == kRankOfSize.end() || !std::all_of(fields.begin() + 1, fields.end(), FitsTheBoard)) {
      throw std::runtime_error(path.string() + ": expected a size, then words: " + std::string(line));
    }
    for (std::size_t i = 1; i < fields.size(); ++i) {
      // emplace leaves a known word alone and returns its present rank. A word at 60 that is added
      // with size 20 drops to 20, while one at 10 stays there.
      std::uint8_t& rank = words.emplace(fields[i], size->second).first->second;
      rank = std::min(rank, size->second);
    }
  }
}

}  // namespace

RankedWords CollectWords(const std::filesystem::path& scowl, const std::filesystem::path& curated,
                         const WordSet& slurs) {
  RankedWords words;
  for (const auto& [size, rank] : kRankOfSize) {
    for (const std::string spelling : {"english", "american", "british"}) {
      const std::string text = ReadText(scowl / (spelling + "-words." + std::to_string(size)));
      for (const std::string_view line : Split(text, '\n')) {
        // The map runs from the smallest size up and emplace keeps the first rank, so a word that
        // recurs in a larger list is not made rarer.
        if (std::string word = FoldAccents(line); FitsTheBoard(word)) words.emplace(std::move(word), rank);
      }
    }
  }
  AddCuratedWords(curated / "added.txt", words);
  const WordSet removed(curated / "removed.txt");
  std::erase_if(words, [&](const auto& entry) { return removed.Contains(entry.first) || slurs.Contains(entry.first); });
  return words;
}

}  // namespace tessaly::words
