/*
 * Declares the context that takes two word list assets through Describe and hands them to the
 * services which InitContainer creates and binds.
 */
#pragma once

#include "core/di/scriptable_context.h"

namespace tessaly::game {

class WordsListCollection;

/// Binds `WordsList`, `WordDefinitions` and `PlayerVocabularyProvider`.
class WordsListContext final : public core::ScriptableContext {
 public:
  void Describe(base::Fields& fields) override;

 private:
  void InitContainer() override;

  base::Ref<WordsListCollection> _wordsListCollection;
  base::Ref<WordsListCollection> _wordsListCollectionOxford;
};

}  // namespace tessaly::game
