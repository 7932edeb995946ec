#include "game/dictionary/words_list.h"

#include <algorithm>

#include "game/dictionary/words.h"
#include "game/dictionary/words_list_collection.h"

namespace tessaly::game {
namespace {

/// The words of a list's lines, each the text before its first comma.
std::vector<std::string_view> WordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    if (const std::string_view word = line.substr(0, line.find(',')); !word.empty()) words.push_back(word);
    text.remove_prefix(std::min(line.size() + 1, text.size()));
  }
  return words;
}

}  // namespace

WordsList::WordsList(const Collections& collections, std::uint8_t botWordsRank)
    : WordsListBase(collections, botWordsRank) {
  // The lists' files also give each word's rank, which the dictionary does not keep: only the words stay, packed.
  std::vector<std::string> texts;
  texts.reserve(collections.size());
  std::vector<std::vector<std::string_view>> lists;
  std::size_t count = 0;
  for (const base::Ref<WordsListCollection>& collection : collections) {
    lists.push_back(WordsOf(texts.emplace_back(collection->Collection().at(0).LoadText())));
    count += lists.back().size();
  }
  Words words;
  words.reserve(count);
  for (const std::vector<std::string_view>& list : lists) {
    const auto oldCount = std::ssize(words);
    words.insert(words.end(), list.begin(), list.end());
    const auto firstNew = words.begin() + oldCount;
    // The shipped lists are sorted already, which saves most of the start-up time.
    if (!std::is_sorted(firstNew, words.end())) std::sort(firstNew, words.end());
    std::inplace_merge(words.begin(), firstNew, words.end());
  }
  words.erase(std::unique(words.begin(), words.end()), words.end());
  _allWords = PackedWords(words);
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
