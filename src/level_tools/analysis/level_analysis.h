#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "level_tools/analysis/ranked_words.h"

namespace tessaly::level_tools {

/// One distinct letter of a level.
struct LevelGeneratorLetterUsageInfo {
  /// The popular words of the whole list that hold the letter.
  int TotalPopularWords = 0;
  /// Those of them that the level can spell.
  int PopularWords = 0;
  /// How often the level holds the letter.
  int Count = 0;
};
using LetterUsage = std::map<char32_t, LevelGeneratorLetterUsageInfo>;

/// One rank group.
struct LevelGeneratorRankViewInfo {
  RankRange Range;
  /// The words of the group that the level can spell, and all of them.
  int CurrentRankCount = 0;
  int TotalRankCount = 0;
  /// The former as text, from a detailed analysis only.
  std::string Words;
};

/// How rich a set of letters is, measured against the ranked word list.
struct LevelAnalysis {
  std::vector<LevelGeneratorRankViewInfo> RankingViewInfos;
  LetterUsage LettersByUsage;
  /// The words that the level can spell, and all words.
  int CurrentWordsCount = 0;
  int TotalWordsCount = 0;
  std::string Level;
  std::string AlphabeticalLevel;
  std::string UniqueLetters;
  std::string MissingLetters;
  /// Without the rare letters.
  std::string MissingRegularLetters;
  /// At each index, how many words of that length the level can spell.
  std::vector<int> LengthCount;

  int PopularWords() const { return RankingViewInfos.front().CurrentRankCount; }
  int WordsOfLength(std::size_t length) const { return length < LengthCount.size() ? LengthCount[length] : 0; }
};

/// An analysis with the steps in which the level's hidden letters show, once those have been worked out.
template <class RevealStep>
struct AnalysisWithReveals : LevelAnalysis {
  std::optional<std::vector<RevealStep>> LetterRevealData;
};

}  // namespace tessaly::level_tools
