#include "game/dictionary/words_list.h"

#include <algorithm>

#include "game/dictionary/words_list_collection.h"

namespace tessaly::game {
namespace {

void AppendWords(std::string_view text, Words& words) {
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    if (const std::string_view word = line.substr(0, line.find(',')); !word.empty()) words.push_back(word);
    text.remove_prefix(std::min(line.size() + 1, text.size()));
  }
}

}  // namespace

WordsList::WordsList(const Collections& collections, std::uint8_t botWordsRank)
    : WordsListBase(collections, botWordsRank) {
  std::size_t lines = 0;
  for (const base::Ref<WordsListCollection>& collection : collections) {
    _texts.push_back(collection->Collection().at(0).LoadText());
    lines += std::ranges::count(_texts.back(), '\n') + 1;
  }
  _allWords.reserve(lines);
  for (const std::string& text : _texts) {
    const auto oldCount = std::ssize(_allWords);
    AppendWords(text, _allWords);
    const auto firstNew = _allWords.begin() + oldCount;
    // The shipped lists are sorted already, which saves most of the start-up time.
    if (!std::is_sorted(firstNew, _allWords.end())) std::sort(firstNew, _allWords.end());
    std::inplace_merge(_allWords.begin(), firstNew, _allWords.end());
  }
  _allWords.erase(std::unique(_allWords.begin(), _allWords.end()), _allWords.end());
}

bool WordsList::IsOxford(const WordsListCollection& collection) const {
  return collection.IsOxford;
}

bool WordsList::ContainsIn(bool isOxford, std::string_view word) const {
  bool isFound = false;
  for (const BinaryWordsReader& reader : Readers()) {
    if (reader.IsOxford() == isOxford) isFound = reader.Contains(word);
  }
  return isFound;
}

}  // namespace tessaly::game
