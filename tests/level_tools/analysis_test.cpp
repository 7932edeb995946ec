/*
 * Checks the word analysis behind the level tools: reading ranked words, counting which can be
 * spelt from a board, judging limits, and ordering reveal steps. Most tests share one small tool
 * whose ranks lie on or near group edges, so the expected counts can be worked out by hand. The
 * board "txeae" serves both the report and the limits test, and the reveal test ends with the same
 * letters open.
 */
#include <gmock/gmock.h>

#include "game/dictionary/language_helper.h"
#include "level_tools/analysis/analysis_tool.h"
#include "level_tools/analysis/report.h"
#include "level_tools/analysis/reveal_steps.h"
#include "support/engine/engine_test.h"

namespace tessaly::level_tools {
namespace {

using testing::ElementsAre;
using RankedList = test::EngineTest;

LevelGeneratorAnalysisTool ToolOver(RankedWords words) {
  return {std::move(words), game::LanguageHelperEn()};
}

// Five words fall into group 1 to 50. Rank 155 lies between the groups 101 to 150 and 161 to 200,
// so "eta" belongs to none.
const LevelGeneratorAnalysisTool kTool =
    ToolOver({{"tea", 1}, {"tee", 50}, {"teeth", 2}, {"ate", 51}, {"eta", 155}, {"et", 255}, {"taxa", 3}, {"ax", 4}});

TEST_F(RankedList, ABadRankIsSkippedAndItsLineNamed) {
  for (const char* line : {"list:4:", "list:5:", "list:6:"}) ExpectError(line);
  RankedWords words;
  ReadRankedWords("cat,1\r\n\r\nno comma\nzero,0\rbig,256\nword,x\ndog,255", "list", words);
  EXPECT_THAT(words, ElementsAre(testing::FieldsAre("cat", 1), testing::FieldsAre("dog", 255)));
}

TEST(Analysis, ReportsGroupsLettersAndLengths) {
  // Six words fit: "teeth" lacks an h and a second t, and "taxa" a second a.
  const LevelAnalysis analysis = kTool.Analyze("txeae", 20, true);
  EXPECT_EQ(Report::PossibleWords(analysis), "Possible Words:6 /8");
  EXPECT_EQ(analysis.RankingViewInfos[0].Words, " tea ax tee");
  EXPECT_EQ(Report::Lengths(analysis, 36), "2: 2 words\n3: 4 words\n") << "rank 155 counts here, and in no group";
  EXPECT_EQ(Report::Letters(analysis, {4, 2, 1}),
            "<b>Rank Groups Analysis:</b>\n<color=red>1 - 50: 3/5</color>\n51 - 75: 1/1\n76 - 100: 0/0\n"
            "101 - 150: 0/0\n161 - 200: 0/0\n201 - 254: 0/0\n255 - 255: 1/1\n\n"
            "<b>Alphabetical Analysis:</b>\nAZ: aeetx\nUnique: aetx (4)\nMissing: bcdfghijklmnopqrsuvwyz (22)\n"
            "Missing Regular: bcdfghiklmnoprsuvwy (19)\n\n"
            "<b>Letter Analytics(1-50):</b>\na: 2/3 (1)\ne: 2/3 (2)\nt: 2/4 (1)\n<color=blue>x: 1/2 (1)\n</color>");
  EXPECT_THAT(Report::Letters(kTool.Analyze("xx", 20, false), {0, 0, 0}),
              testing::EndsWith("<color=red>x: 0/2 (2)\n</color>"));
}

TEST(Analysis, ALevelIsValidExactlyAtItsLimits) {
  const LevelAnalysis analysis = kTool.Analyze("txeae", 20, false);
  EXPECT_TRUE(kTool.IsValid(analysis, {3, 2, 1}));
  // Each case raises one limit by one over the valid set, so each limit alone can reject the
  // level.
  for (const RichnessLimits limits : {RichnessLimits{4, 2, 1}, {3, 3, 1}, {3, 2, 2}}) {
    EXPECT_FALSE(kTool.IsValid(analysis, limits));
  }
}

TEST(Analysis, CountsEveryRepeatOfALetterAndNoForeignOne) {
  const auto tool = ToolOver({{"ssss", 1}, {"sssss", 1}, {"é", 1}});
  // Three s are too few for "ssss", and "é" is not counted although the board has it.
  EXPECT_EQ(tool.GetPopularWords(U"sssé"), 0);
  EXPECT_EQ(tool.GetPopularWords(U"ssss"), 1);
  const LevelAnalysis longerThanItsBoard = tool.Analyze("ssssé", 2, false);
  EXPECT_THAT(longerThanItsBoard.LengthCount, ElementsAre(0, 0, 0, 0, 1, 0));
  EXPECT_EQ(longerThanItsBoard.UniqueLetters, "sé");
}

TEST(Analysis, AGroupsTextIsCut) {
  RankedWords words(10001, {"abcd", 1});
  words.push_back({"dab", 2});
  const std::string text = ToolOver(words).Analyze("abcd", 4, true).RankingViewInfos[0].Words;
  // Each entry takes 5 characters with its space: 10000 entries make 50000, and the dots add 3.
  EXPECT_EQ(text.size(), 50003);
  EXPECT_TRUE(text.ends_with(" abcd..."));
}

TEST(RevealSteps, TilesOfOneRoundOpenTogetherAndEmptyOnesPlayNoPart) {
  using Step = LevelGeneratorLetterRevealDataV2;
  const DraftTile tiles[] = {{U'\0', 1}, {U'x', 7}, {U't'}, {U'\0'}, {U'e', -1}, {U'e', 2}, {U'a', 2}};
  // Each step holds the popular words possible so far, its number, and the letters that open next.
  // The tiles open at first, t and e, give 0; e and a from round 2 add "tea" and "tee"; x from
  // round 7 adds "ax".
  EXPECT_THAT(LevelGeneratorLetterRevealToolV2::GetSequence(kTool, tiles),
              ElementsAre(Step{0, 0, U"ea"}, Step{2, 1, U"x"}, Step{3, 2, U""}));
}

}  // namespace
}  // namespace tessaly::level_tools
