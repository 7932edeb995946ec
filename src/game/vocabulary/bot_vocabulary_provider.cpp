/*
 * Keeps the playable popular words twice: as the base class's preset list, which sets the order of
 * search, and as groups by length in `_sortedList`. `InitVocabularyForPreset` builds both and must
 * run before the shuffles have words to order. A sorted shuffle rebuilds the preset list from the
 * groups, so the two must hold the same words.
 */
#include "game/vocabulary/bot_vocabulary_provider.h"

#include <array>

#include "base/unicode.h"
#include "engine/device/shared_random.h"
#include "game/dictionary/words_list.h"
#include "game/vocabulary/bot_vocabulary_catalog.h"
#include "game/vocabulary/sort_helper.h"

namespace tessaly::game {

WordsSortingType WordSortingRandomValue::SortingType() const {
  // `Descending` is the upper end of the draw, so it is never compared with it below.
  return SortingTypeOf(engine::SharedRandom().Range(0.f, Descending));
}

WordsSortingType WordSortingRandomValue::SortingTypeOf(float draw) const {
  // The thresholds are cumulative and must rise. With 0.4, 0.7 and 1, a draw of 0.3 gives random
  // order, 0.55 ascending and 0.9 descending.
  if (draw <= FullRandom) return WordsSortingType::Random;
  return draw <= Ascending ? WordsSortingType::Ascending : WordsSortingType::Descending;
}

BotVocabularyProvider::BotVocabularyProvider(const base::Ref<BotVocabularyCatalog>& catalog)
    : BotVocabularyProvider(catalog->LoadPopularWords()) {}

BotVocabularyProvider::BotVocabularyProvider(std::vector<std::string> popularWords) : _allWords(popularWords) {}

void BotVocabularyProvider::InitVocabularyForPreset(std::string_view preset, const WordSet& existingAnswers,
                                                    const WordsList& wordsList) {
  // The base class keeps the address of `_allWords`, which lives as long as this object does.
  SelectWordsForPreset(_allWords, *wordsList.LanguageHelper(), preset, existingAnswers);
  // A group begins at the first word of its length.
  _sortedList.clear();
  // Holds each group's place plus one, so that 0 means no group yet. For lengths 5, 3, 5 the
  // entries become 1 and 2, and the third word joins group 0.
  std::array<std::size_t, 256> positionAfterGroup{};
  for (const PackedWords::Index index : PresetIndices()) {
    const auto length = static_cast<std::uint8_t>(base::CharacterCount(WordAt(index)));
    if (positionAfterGroup[length] == 0) {
      _sortedList.push_back({length});
      positionAfterGroup[length] = _sortedList.size();
    }
    _sortedList[positionAfterGroup[length] - 1].Words.push_back(index);
  }
  SortHelper::QuickSortByLength(std::span(_sortedList));
  ShufflePreset();
}

void BotVocabularyProvider::UpdateVocabularyForPreset(std::string_view newAnswer) {
  VocabularyProvider::UpdateVocabularyForPreset(newAnswer);
  // Without this, the next sorted shuffle would bring the played word back from its group.
  for (LengthGroup& group : _sortedList) {
    if (group.Length == base::CharacterCount(newAnswer))
      std::erase_if(group.Words, [&](PackedWords::Index index) { return WordAt(index) == newAnswer; });
  }
}

void BotVocabularyProvider::ShufflePreset() {
  base::Random(engine::SharedRandom().NextBits()).Shuffle(PresetIndices());
}

void BotVocabularyProvider::ShufflePresetWithSorting() {
  _lastSortingType = _wordSortingRandomValue.SortingType();
  if (_lastSortingType == WordsSortingType::Random) return ShufflePreset();

  base::Random random(engine::SharedRandom().NextBits());
  std::vector<PackedWords::Index>& words = PresetIndices();
  // This is the base class's own list, so refilling it changes the order in which
  // `GetWordsForLetters` returns words.
  words.clear();
  for (std::size_t i = 0; i < _sortedList.size(); ++i) {
    std::vector<PackedWords::Index>& group =
        _sortedList[_lastSortingType == WordsSortingType::Ascending ? i : _sortedList.size() - 1 - i].Words;
    // Only the order within a length is left to chance.
    random.Shuffle(group);
    words.insert(words.end(), group.begin(), group.end());
  }
}

Words BotVocabularyProvider::FilterList(const Words& words, std::string_view letters, int maxLength) {
  // Replaces the letter counts shared with the base class, so later calls of
  // `CanWordBeMadeWithPreset` go by these letters.
  FillLetterUsageArray(letters);
  Words kept;
  for (const std::string_view word : words) {
    // `std::cmp_less_equal` keeps a negative `maxLength` from turning into a huge unsigned limit;
    // it lets no word through.
    if (CanWordBeMadeWithPreset(word) && std::cmp_less_equal(base::CharacterCount(word), maxLength))
      kept.push_back(word);
  }
  return kept;
}

}  // namespace tessaly::game
