/*
 * Keeps one trie reader for each collection, all in the current language, and asks them in turn
 * for a word. Until a language is set there are no readers, so no word is found.
 */
#include "game/dictionary/words_list_base.h"

#include <algorithm>

#include "game/dictionary/words_list_collection.h"

namespace tessaly::game {

WordsListBase::WordsListBase(Collections collections, std::uint8_t botWordsRank)
    : BotWordsRank(botWordsRank), _wordsListCollections(std::move(collections)) {}

void WordsListBase::SetupGameplayLanguage(GameplayLanguage language) {
  if (language == _currentLanguage) return;
  std::shared_ptr<ILanguageHelper> helper;
  std::vector<BinaryWordsReader> readers;
  if (language != GameplayLanguage::none) {
    helper = WordsListCollection::GetLanguageHelper(language);
    for (const base::Ref<WordsListCollection>& collection : _wordsListCollections) {
      readers.emplace_back(collection->MapTrie(language), *helper, IsOxford(*collection));
      // With several collections, the last one decides.
      IsRank = collection->GetWordListData(language).IsRank;
    }
  }
  // The new helper and readers are built in locals and moved in only here, after the loading that
  // may throw.
  _currentLanguage = language;
  _languageHelper = std::move(helper);
  _dictionaryReaders = std::move(readers);
}

bool WordsListBase::Contains(std::string_view word) const {
  return std::ranges::any_of(_dictionaryReaders,
                             [&](const BinaryWordsReader& reader) { return reader.GetRank(word) != 0; });
}

}  // namespace tessaly::game
