#pragma once

#include "core/di/z_initialize_base.h"
#include "game/dictionary/binary_words_reader.h"
#include "game/dictionary/language_helper.h"

namespace tessaly::game {

class WordsListCollection;

/// The tries of some collections in one language at a time.
class WordsListBase : public core::ZInitializeBase {
 public:
  std::uint8_t BotWordsRank;
  bool IsRank = false;

  /// Loads that language's tries; `none` drops them. When it throws, the language before stays.
  void SetupGameplayLanguage(GameplayLanguage language);

  GameplayLanguage CurrentLanguage() const { return _currentLanguage; }
  /// Null while the language is `none`.
  const std::shared_ptr<ILanguageHelper>& LanguageHelper() const { return _languageHelper; }

  /// Whether any collection has the word, exactly as given.
  bool Contains(std::string_view word) const;

 protected:
  using Collections = std::vector<base::Ref<WordsListCollection>>;

  WordsListBase(Collections collections, std::uint8_t botWordsRank);

  /// One for each collection, or none.
  const std::vector<BinaryWordsReader>& Readers() const { return _dictionaryReaders; }
  virtual bool IsOxford(const WordsListCollection& collection) const = 0;

 private:
  void OnInitialize() final { SetInitialized(); }

  Collections _wordsListCollections;
  std::vector<BinaryWordsReader> _dictionaryReaders;
  GameplayLanguage _currentLanguage = GameplayLanguage::none;
  std::shared_ptr<ILanguageHelper> _languageHelper;
};

}  // namespace tessaly::game
