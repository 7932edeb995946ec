#pragma once

#include "game/dictionary/packed_words.h"
#include "game/dictionary/words_list_base.h"

namespace tessaly::game {

/// The game's dictionary: the main list and the second list side by side.
class WordsList final : public WordsListBase {
 public:
  WordsList(const Collections& collections, std::uint8_t botWordsRank);

  /// In the main list, and in the second.
  bool ContainsWordWiktionary(std::string_view word) const { return ContainsIn(false, word); }
  bool ContainsWordOxford(std::string_view word) const { return ContainsIn(true, word); }

  /// The words of every collection's first language, sorted and each once.
  const PackedWords& AllWords() const { return _allWords; }

 private:
  bool IsOxford(const WordsListCollection& collection) const override;
  bool ContainsIn(bool isOxford, std::string_view word) const;

  PackedWords _allWords;
};

}  // namespace tessaly::game
