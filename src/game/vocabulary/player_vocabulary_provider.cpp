/*
 * Applies the base class's selection to the dictionary, which it shares ownership of because the
 * base class points into it.
 */
#include "game/vocabulary/player_vocabulary_provider.h"

#include "game/dictionary/words_list.h"

namespace tessaly::game {

PlayerVocabularyProvider::PlayerVocabularyProvider(std::shared_ptr<WordsList> wordsList)
    : _wordsList(std::move(wordsList)) {
  // Without a language helper the indexing waits for `InitVocabularyForPreset`, which needs one.
  if (const auto& helper = _wordsList->LanguageHelper()) IndexWords(_wordsList->AllWords(), *helper);
}

void PlayerVocabularyProvider::InitVocabularyForPreset(std::string_view preset, const WordSet& existingAnswers) {
  SelectWordsForPreset(_wordsList->AllWords(), *_wordsList->LanguageHelper(), preset, existingAnswers);
}

}  // namespace tessaly::game
