#pragma once

#include "game/dictionary/words_list_base.h"

namespace tessaly::game {

/// One ranked collection on its own, for the level tools.
class WordsListWiktionary final : public WordsListBase {
 public:
  WordsListWiktionary(const base::Ref<WordsListCollection>& collection, std::uint8_t botWordsRank)
      : WordsListBase({collection}, botWordsRank) {}

  /// Needs a language.
  const BinaryWordsReader& Reader() const { return Readers().at(0); }

 private:
  bool IsOxford(const WordsListCollection&) const override { return false; }
};

}  // namespace tessaly::game
