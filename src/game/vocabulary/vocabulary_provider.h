#pragma once

#include "base/object.h"
#include "game/dictionary/alphabet.h"
#include "game/dictionary/packed_words.h"
#include "game/dictionary/words.h"

namespace tessaly::game {

/// A word list cut down to what the letters of a board, its preset, can spell.
class VocabularyProvider : public base::Object {
 public:
  /// The unplayed words that `letters` can spell, in their current order. The next call overwrites the result.
  const Words& GetWordsForLetters(std::string_view letters);
  bool HasWordsForLetters(std::string_view letters);

  /// Takes a played word out.
  virtual void UpdateVocabularyForPreset(std::string_view newAnswer);

  /// Sets the letters that `CanWordBeMadeWithPreset` goes by. What is no letter of the alphabet makes no word.
  void FillLetterUsageArray(std::string_view letters);
  bool CanWordBeMadeWithPreset(std::string_view word) const;

 protected:
  /// The part of `SelectWordsForPreset` that is the same for every board. Done ahead, it spares the first match.
  /// `allWords` must outlive this, and be the same list in every call.
  void IndexWords(const PackedWords& allWords, const ILanguageHelper& languageHelper);
  void SelectWordsForPreset(const PackedWords& allWords, const ILanguageHelper& languageHelper, std::string_view preset,
                            const WordSet& existingAnswers);
  /// The unplayed words of the preset, as places in the list that `IndexWords` was given.
  std::vector<PackedWords::Index>& PresetIndices() { return _wordsForPreset; }
  std::string_view WordAt(PackedWords::Index index) const { return (*_allWords)[index]; }

 private:
  std::uint32_t RepeatMaskOf(std::string_view word) const;

  Alphabet _alphabet;
  const PackedWords* _allWords = nullptr;
  /// The letters in each of all the words, by which most are ruled out without being read.
  std::vector<std::uint32_t> _letterMasks;
  /// The letters that each word has more than once, by which most of the rest are decided without being read. The bit
  /// of `Alphabet::kNoLetter` marks a word that must be read: one with a letter three times or more, or with what is no
  /// letter.
  std::vector<std::uint32_t> _repeatMasks;
  std::array<std::int8_t, Alphabet::kSlots> _letterUsageArray{};
  /// Places rather than views, at a quarter of the size: a board of many tiles spells most of the list.
  std::vector<PackedWords::Index> _wordsForPreset;
  Words _wordsForLetters;
};

}  // namespace tessaly::game
