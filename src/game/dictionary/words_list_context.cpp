/*
 * Builds one WordsList over both collections and binds it with the two services that share it. The
 * list gets its language before anything is bound, so whoever resolves it finds it set up.
 */
#include "game/dictionary/words_list_context.h"

#include "base/fields.h"
#include "game/dictionary/word_definitions.h"
#include "game/dictionary/words_list.h"
#include "game/dictionary/words_list_collection.h"
#include "game/vocabulary/player_vocabulary_provider.h"

namespace tessaly::game {

void WordsListContext::Describe(base::Fields& fields) {
  fields.Required("wordsListCollection", _wordsListCollection);
  fields.Required("wordsListCollectionOxford", _wordsListCollectionOxford);
}

void WordsListContext::InitContainer() {
  // The highest value that a byte can hold, so no rank byte lies above it.
  constexpr std::uint8_t kEveryRank = 255;
  const auto wordsList =
      std::make_shared<WordsList>(std::vector{_wordsListCollection, _wordsListCollectionOxford}, kEveryRank);
  // The game is played in English, whatever the language of the interface.
  wordsList->SetupGameplayLanguage(GameplayLanguage::en);
  Bind(wordsList);
  Bind(std::make_shared<WordDefinitions>(_wordsListCollection, _wordsListCollectionOxford, wordsList));
  Bind(std::make_shared<PlayerVocabularyProvider>(wordsList));
}

}  // namespace tessaly::game
