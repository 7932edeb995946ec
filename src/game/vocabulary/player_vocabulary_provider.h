#pragma once

#include "game/vocabulary/vocabulary_provider.h"

namespace tessaly::game {

class WordsList;

/// The words that the human could play on the current board, out of the whole dictionary.
class PlayerVocabularyProvider final : public VocabularyProvider {
 public:
  explicit PlayerVocabularyProvider(std::shared_ptr<WordsList> wordsList);

  /// Starts a match. `preset` is all its letters, the hidden ones too.
  void InitVocabularyForPreset(std::string_view preset, const WordSet& existingAnswers);

 private:
  std::shared_ptr<WordsList> _wordsList;
};

}  // namespace tessaly::game
