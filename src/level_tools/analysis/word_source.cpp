/*
 * Builds the analysis tool from two sources: the alphabet of the English word list and the ranked
 * words gathered from the CSV lists.
 */
#include "level_tools/analysis/word_source.h"

#include "base/fields.h"
#include "game/dictionary/words_list_collection.h"
#include "game/dictionary/words_list_wiktionary.h"
#include "level_tools/analysis/analysis_tool.h"

namespace tessaly::level_tools {

void RankedWordSource::Describe(base::Fields& fields) {
  fields.Required("wordsListCollection", _wordsListCollection);
  fields.Required("wordsCsvList", _wordsCsvList);
}

std::shared_ptr<const LevelGeneratorAnalysisTool> RankedWordSource::LoadAnalysisTool() const {
  constexpr auto kLanguage = game::GameplayLanguage::en;
  const auto wordsList =
      std::make_shared<game::WordsListWiktionary>(_wordsListCollection, LevelGeneratorRankingTools::kRanks);
  // The language is set before `LanguageHelper` is asked for below.
  wordsList->SetupGameplayLanguage(kLanguage);

  RankedWords words;
  for (const auto& collection : _wordsCsvList) {
    const game::WordsListData& list = collection->GetWordListData(kLanguage);
    // Each call appends to the same vector, so a word found in two lists is kept twice.
    ReadRankedWords(list.LoadText(), list.AssetString, words);
  }
  return std::make_shared<LevelGeneratorAnalysisTool>(std::move(words), *wordsList->LanguageHelper());
}

}  // namespace tessaly::level_tools
