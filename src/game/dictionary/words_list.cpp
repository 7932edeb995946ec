#include "game/dictionary/words_list.h"

#include <algorithm>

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
  std::size_t characters = 0;
  std::size_t count = 0;
  for (const base::Ref<WordsListCollection>& collection : collections) {
    lists.push_back(WordsOf(texts.emplace_back(collection->Collection().at(0).LoadText())));
    for (const std::string_view word : lists.back()) characters += word.size();
    count += lists.back().size();
  }
  // Reserved whole, so that the views into it stay valid.
  _characters.reserve(characters);
  _allWords.reserve(count);
  for (const std::vector<std::string_view>& words : lists) {
    const auto oldCount = std::ssize(_allWords);
    for (const std::string_view word : words) {
      _allWords.emplace_back(_characters.data() + _characters.size(), word.size());
      _characters.append(word);
    }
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
