#include "game/vocabulary/vocabulary_provider.h"

#include <algorithm>
#include <limits>

namespace tessaly::game {

void VocabularyProvider::IndexWords(const Words& allWords, const ILanguageHelper& languageHelper) {
  const Alphabet alphabet(languageHelper);
  if (std::exchange(_alphabet, alphabet) == alphabet) return;
  _letterMasks.resize(allWords.size());
  std::ranges::transform(allWords, _letterMasks.begin(), [&](std::string_view word) { return _alphabet.MaskOf(word); });
  // Room for the whole list, since growing it would take longer than finding the words; its pages are only taken as
  // the words come, and a board spells a small part of the list.
  _wordsForPreset.clear();
  _wordsForPreset.reserve(allWords.size());
}

void VocabularyProvider::SelectWordsForPreset(const Words& allWords, const ILanguageHelper& languageHelper,
                                              std::string_view preset, const WordSet& existingAnswers) {
  IndexWords(allWords, languageHelper);
  FillLetterUsageArray(preset);
  const std::uint32_t missingLetters = ~_alphabet.MaskOf(preset);
  _wordsForPreset.clear();
  for (std::size_t i = 0; i < allWords.size(); ++i) {
    if ((_letterMasks[i] & missingLetters) != 0 || !CanWordBeMadeWithPreset(allWords[i])) continue;
    if (!existingAnswers.contains(allWords[i])) _wordsForPreset.push_back(allWords[i]);
  }
}

const Words& VocabularyProvider::GetWordsForLetters(std::string_view letters) {
  FillLetterUsageArray(letters);
  _wordsForLetters.clear();
  for (const std::string_view word : _wordsForPreset) {
    if (CanWordBeMadeWithPreset(word)) _wordsForLetters.push_back(word);
  }
  return _wordsForLetters;
}

bool VocabularyProvider::HasWordsForLetters(std::string_view letters) {
  FillLetterUsageArray(letters);
  return std::ranges::any_of(_wordsForPreset, [this](std::string_view word) { return CanWordBeMadeWithPreset(word); });
}

void VocabularyProvider::UpdateVocabularyForPreset(std::string_view newAnswer) {
  std::erase(_wordsForPreset, newAnswer);
}

void VocabularyProvider::FillLetterUsageArray(std::string_view letters) {
  _letterUsageArray.fill(0);
  for (std::size_t offset = 0; offset < letters.size();) {
    std::int8_t& count = _letterUsageArray[_alphabet.Next(letters, offset)];
    if (count < std::numeric_limits<std::int8_t>::max()) ++count;
  }
  _letterUsageArray[Alphabet::kNoLetter] = 0;
}

bool VocabularyProvider::CanWordBeMadeWithPreset(std::string_view word) const {
  auto left = _letterUsageArray;
  for (std::size_t offset = 0; offset < word.size();) {
    if (--left[_alphabet.Next(word, offset)] < 0) return false;
  }
  return true;
}

}  // namespace tessaly::game
