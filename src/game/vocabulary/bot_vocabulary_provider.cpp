#include "game/vocabulary/bot_vocabulary_provider.h"

#include "engine/device/shared_random.h"
#include "game/dictionary/words_list.h"
#include "game/vocabulary/bot_vocabulary_catalog.h"

namespace tessaly::game {

WordsSortingType WordSortingRandomValue::SortingType() const {
  return SortingTypeOf(engine::SharedRandom().Range(0.f, Descending));
}

WordsSortingType WordSortingRandomValue::SortingTypeOf(float draw) const {
  if (draw <= FullRandom) return WordsSortingType::Random;
  return draw <= Ascending ? WordsSortingType::Ascending : WordsSortingType::Descending;
}

BotVocabularyProvider::BotVocabularyProvider(const base::Ref<BotVocabularyCatalog>& catalog)
    : BotVocabularyProvider(catalog->LoadPopularWords()) {}

BotVocabularyProvider::BotVocabularyProvider(std::vector<std::string> popularWords)
    : _popularWords(std::move(popularWords)), _allWords(_popularWords.begin(), _popularWords.end()) {}

void BotVocabularyProvider::InitVocabularyForPreset(std::string_view preset, const WordSet& existingAnswers,
                                                    const WordsList& wordsList) {
  SelectWordsForPreset(_allWords, *wordsList.LanguageHelper(), preset, existingAnswers);
  _sortedList = SortHelper::GroupByLength(WordsForPreset());
  SortHelper::QuickSortByLength(_sortedList);
  ShufflePreset();
}

void BotVocabularyProvider::UpdateVocabularyForPreset(std::string_view newAnswer) {
  VocabularyProvider::UpdateVocabularyForPreset(newAnswer);
  for (WordLengthItem& item : _sortedList) {
    if (item.Length == base::CharacterCount(newAnswer)) std::erase(item.Words, newAnswer);
  }
}

void BotVocabularyProvider::ShufflePreset() {
  base::Random(engine::SharedRandom().NextBits()).Shuffle(WordsForPreset());
}

void BotVocabularyProvider::ShufflePresetWithSorting() {
  _lastSortingType = _wordSortingRandomValue.SortingType();
  if (_lastSortingType == WordsSortingType::Random) return ShufflePreset();

  base::Random random(engine::SharedRandom().NextBits());
  Words& words = WordsForPreset();
  words.clear();
  for (std::size_t i = 0; i < _sortedList.size(); ++i) {
    Words& group = _sortedList[_lastSortingType == WordsSortingType::Ascending ? i : _sortedList.size() - 1 - i].Words;
    random.Shuffle(group);
    words.insert(words.end(), group.begin(), group.end());
  }
}

Words BotVocabularyProvider::FilterList(const Words& words, std::string_view letters, int maxLength) {
  FillLetterUsageArray(letters);
  Words kept;
  for (const std::string_view word : words) {
    if (CanWordBeMadeWithPreset(word) && std::cmp_less_equal(base::CharacterCount(word), maxLength))
      kept.push_back(word);
  }
  return kept;
}

}  // namespace tessaly::game
