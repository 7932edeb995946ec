#pragma once

#include "base/ref.h"
#include "game/vocabulary/vocabulary_provider.h"

namespace tessaly::game {

class BotVocabularyCatalog;
class WordsList;

/// By length.
enum class WordsSortingType { Random, Ascending, Descending };

/// The odds of each order, as thresholds on one draw.
struct WordSortingRandomValue {
  float FullRandom = 0.4f;
  float Ascending = 0.7f;
  float Descending = 1;

  /// Draws anew each time.
  WordsSortingType SortingType() const;
  WordsSortingType SortingTypeOf(float draw) const;
};

/// The popular words that the opponent and the hint could play on the current board, and the order they try them in.
class BotVocabularyProvider final : public VocabularyProvider {
 public:
  explicit BotVocabularyProvider(const base::Ref<BotVocabularyCatalog>& catalog);
  explicit BotVocabularyProvider(std::vector<std::string> popularWords);

  /// Starts a match. `preset` is all its letters, the hidden ones too.
  void InitVocabularyForPreset(std::string_view preset, const WordSet& existingAnswers, const WordsList& wordsList);
  void UpdateVocabularyForPreset(std::string_view newAnswer) override;

  void ShufflePreset();
  /// Shuffles, and by chance then puts the shortest or the longest words first.
  void ShufflePresetWithSorting();
  WordsSortingType LastSortingType() const { return _lastSortingType; }
  void SetLastSortingType(WordsSortingType type) { _lastSortingType = type; }

  /// Those of `words` that `letters` can spell and that are no longer than `maxLength`.
  Words FilterList(const Words& words, std::string_view letters, int maxLength);

 private:
  /// A `WordLengthItem` of places in `_allWords`.
  struct LengthGroup {
    std::uint8_t Length = 0;
    std::vector<PackedWords::Index> Words;
  };

  PackedWords _allWords;
  /// The words for the preset by length, shortest first.
  std::vector<LengthGroup> _sortedList;
  WordSortingRandomValue _wordSortingRandomValue;
  WordsSortingType _lastSortingType = WordsSortingType::Random;
};

}  // namespace tessaly::game
