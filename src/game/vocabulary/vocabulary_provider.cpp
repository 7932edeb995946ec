/*
 * Finds the words that a set of letters can spell, in two stages. `IndexWords` computes two bit
 * masks for each word, and `SelectWordsForPreset` uses them to cut the list down to
 * `_wordsForPreset`. Queries during the match then count letters only for the words left there.
 * `_letterUsageArray` is shared state: selecting and querying both overwrite it.
 */
#include "game/vocabulary/vocabulary_provider.h"

#include <algorithm>
#include <limits>

namespace tessaly::game {
namespace {

constexpr std::uint32_t kMustBeRead = 1u << Alphabet::kNoLetter;

}  // namespace

void VocabularyProvider::IndexWords(const PackedWords& allWords, const ILanguageHelper& languageHelper) {
  _allWords = &allWords;
  const Alphabet alphabet(languageHelper);
  // With the alphabet unchanged the masks are kept, which holds only while the list is the same.
  // The new alphabet must be in place before the masks are computed from it.
  if (std::exchange(_alphabet, alphabet) == alphabet) return;
  _letterMasks.resize(allWords.size());
  std::ranges::transform(allWords, _letterMasks.begin(), [&](std::string_view word) { return _alphabet.MaskOf(word); });
  _repeatMasks.resize(allWords.size());
  std::ranges::transform(allWords, _repeatMasks.begin(), [&](std::string_view word) { return RepeatMaskOf(word); });
  // Room for the whole list, since growing it would take longer than finding the words; its pages are only taken as
  // the words come, and a board spells a small part of the list.
  _wordsForPreset.clear();
  _wordsForPreset.reserve(allWords.size());
}

void VocabularyProvider::SelectWordsForPreset(const PackedWords& allWords, const ILanguageHelper& languageHelper,
                                              std::string_view preset, const WordSet& existingAnswers) {
  IndexWords(allWords, languageHelper);
  FillLetterUsageArray(preset);
  const std::uint32_t missingLetters = ~_alphabet.MaskOf(preset);
  // A word whose letters are all on the board, none more often than twice, is made when the board has twice each
  // letter that the word has twice.
  std::uint32_t unrepeatedLetters = ~kMustBeRead;
  // For the preset AABC the bit of A is cleared and that of B stays, so ABA passes while ABBA is
  // ruled out. The `kMustBeRead` bit starts cleared, so it rules out no word by itself.
  for (std::size_t letter = 0; letter < Alphabet::kNoLetter; ++letter) {
    if (_letterUsageArray[letter] >= 2) unrepeatedLetters &= ~(1u << letter);
  }
  _wordsForPreset.clear();
  for (PackedWords::Index i = 0; i < allWords.size(); ++i) {
    if ((_letterMasks[i] & missingLetters) != 0 || (_repeatMasks[i] & unrepeatedLetters) != 0) continue;
    // The masks cannot tell three of a letter from two, so such words are counted letter by
    // letter.
    if ((_repeatMasks[i] & kMustBeRead) != 0 && !CanWordBeMadeWithPreset(allWords[i])) continue;
    if (!existingAnswers.contains(allWords[i])) _wordsForPreset.push_back(i);
  }
}

// LEVEL sets the bits of L and E. EERIE sets those of E and `kMustBeRead`, so a board with a
// single E still rules it out unread.
std::uint32_t VocabularyProvider::RepeatMaskOf(std::string_view word) const {
  std::array<std::uint8_t, Alphabet::kSlots> counts{};
  std::uint32_t mask = 0;
  for (std::size_t offset = 0; offset < word.size();) {
    const std::uint8_t letter = _alphabet.Next(word, offset);
    // The cap at 3 keeps the small counter from wrapping on long words.
    const std::uint8_t count = counts[letter] = std::min(counts[letter] + 1, 3);
    if (letter == Alphabet::kNoLetter || count == 3) {
      mask |= kMustBeRead;
    } else if (count == 2) {
      mask |= 1u << letter;
    }
  }
  return mask;
}

const Words& VocabularyProvider::GetWordsForLetters(std::string_view letters) {
  FillLetterUsageArray(letters);
  _wordsForLetters.clear();
  for (const PackedWords::Index index : _wordsForPreset) {
    if (const std::string_view word = WordAt(index); CanWordBeMadeWithPreset(word)) _wordsForLetters.push_back(word);
  }
  return _wordsForLetters;
}

bool VocabularyProvider::HasWordsForLetters(std::string_view letters) {
  FillLetterUsageArray(letters);
  // Stops at the first word that fits, and leaves the result of `GetWordsForLetters` untouched.
  return std::ranges::any_of(_wordsForPreset,
                             [this](PackedWords::Index index) { return CanWordBeMadeWithPreset(WordAt(index)); });
}

void VocabularyProvider::UpdateVocabularyForPreset(std::string_view newAnswer) {
  std::erase_if(_wordsForPreset, [&](PackedWords::Index index) { return WordAt(index) == newAnswer; });
}

void VocabularyProvider::FillLetterUsageArray(std::string_view letters) {
  _letterUsageArray.fill(0);
  for (std::size_t offset = 0; offset < letters.size();) {
    std::int8_t& count = _letterUsageArray[_alphabet.Next(letters, offset)];
    // Stops at 127, since a wrapped count would be negative and refuse every word with that
    // letter.
    if (count < std::numeric_limits<std::int8_t>::max()) ++count;
  }
  // A word with a character outside the alphabet is thus refused, even when `letters` has one as
  // well.
  _letterUsageArray[Alphabet::kNoLetter] = 0;
}

bool VocabularyProvider::CanWordBeMadeWithPreset(std::string_view word) const {
  // Works on a copy, so the counts serve for the next word. With the letters ABA, the word BAB
  // takes B to 0, A to 1, then B to -1, and fails.
  auto left = _letterUsageArray;
  for (std::size_t offset = 0; offset < word.size();) {
    if (--left[_alphabet.Next(word, offset)] < 0) return false;
  }
  return true;
}

}  // namespace tessaly::game
