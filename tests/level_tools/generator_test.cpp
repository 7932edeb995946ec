/*
 * Drives the random generator, the reveal tool and the exporter directly over tiny word lists
 * whose results can be worked out by hand, then works the LevelGenerator scene through its fields
 * and buttons. In the scene tests a click starts a run, and the levels are read back from the
 * controller's presets or from the exported CSV. Exports and imports share one desktop folder, so
 * the tests depend on the exact file names.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/strings.h"
#include "base/unicode.h"
#include "engine/device/device.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text_input.h"
#include "game/dictionary/language_helper.h"
#include "level_tools/analysis/analysis_tool.h"
#include "level_tools/generator/export_tools.h"
#include "level_tools/generator/generator_controller.h"
#include "level_tools/generator/letter_reveal_view.h"
#include "support/base/file_faults.h"
#include "support/level_tools/level_tools_test.h"

namespace tessaly::level_tools {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

std::shared_ptr<LevelGeneratorAnalysisTool> ToolOver(RankedWords words) {
  return std::make_shared<LevelGeneratorAnalysisTool>(std::move(words), game::LanguageHelperEn());
}

base::Path DesktopFile(std::string_view name) {
  return engine::Device::DesktopFolder() / "tessaly_levels" / name;
}

TEST(RandomLevels, KeepTheLetterRulesAndTakeEveryPairOnce) {
  GenerateLevelRandom generator(ToolOver({}), 7);
  LevelGeneratorSettings settings{{0, 0, 0}};
  settings.FocusLetter = U'q';
  // The first call fills the list of removals with the 26 * 25 / 2 = 325 letter pairs and uses one
  // up, which leaves the 324 counted below.
  generator.GenerateLevel(settings, {6, 6}, false);
  std::set<std::u32string> removals;
  while (!generator.PossibleLetterRemovals().empty()) {
    const std::u32string removal = generator.PossibleLetterRemovals().front();
    removals.insert(removal);
    const LevelAnalysis level = generator.GenerateLevel(settings, {6, 6}, false).value();
    ASSERT_THAT(level.Level, testing::MatchesRegex("q[^jqxz]{35}"));
    for (const auto& [letter, usage] : level.LettersByUsage) {
      ASSERT_LE(usage.Count, LevelGeneratorLetterHelpers::GetMaxUsage(letter));
      ASSERT_TRUE(letter == U'q' || removal.find(letter) == removal.npos) << level.Level;
    }
  }
  EXPECT_EQ(removals.size(), 324);

  for (int attempt = 1; attempt <= 250; ++attempt) {
    // The default settings cannot be met from an empty word list, so each call fails. A pair is
    // kept through 249 failures and given up at the 250th, when the refilled list drops from 325
    // to 324.
    ASSERT_FALSE(generator.GenerateLevel({}, {5, 4}, false));
    ASSERT_EQ(generator.PossibleLetterRemovals().size(), attempt < 250 ? 325 : 324);
  }
}

TEST(RevealSequence, TheLetterThatMattersMostOpensLast) {
  // Counted by hand over cbaa: without b the level loses four entries (b, ab, bc and the second
  // b), without c three (ac, c, bc), without one a just aa. So b is hidden first and opens last.
  const auto tool = ToolOver({{"a", 1}, {"b", 1}, {"ab", 1}, {"ac", 1}, {"aa", 1}, {"c", 1}, {"bc", 1}, {"b", 2}});
  LevelGeneratorLetterRevealTool revealTool(tool, 1);
  const LevelAnalysis analysis = tool->Analyze("cbaa", 4, false);
  // With three letters hidden a single a is left, which makes 1 of the 8 words, below the default
  // minimum share.
  EXPECT_FALSE(revealTool.GetSequence(analysis, {})) << "hiding all three leaves too little";

  LevelGeneratorResults result{analysis, revealTool.GetSequence(analysis, {.MinimumPercentage = 0})};
  // The tail reads as three hidden letters, one word at the start, the opening order acb, their
  // cells and steps, then the words each opening adds: 1 + 1 + 2 + 4 = 8. The a may be in cell 2
  // or 3, as the two are equal.
  EXPECT_THAT(LevelGeneratorExportTools::ResultToString(result, U"abcd"),
              testing::ContainsRegex("^cbaa,4,unsupported,abc,3,.*,aabc,8,8,0,0,0,0,0,0,4,4,3,-,4,4(,0){14},"
                                     R"(3,1,acb,[23]\|0\|1,1\|4\|7,1,2,4$)"));
  result.LetterRevealData.reset();
  EXPECT_THAT(LevelGeneratorExportTools::ResultToString(result, U"abcd"), testing::EndsWith(",0,0,8,"));
}

using Exports = EngineTest;

TEST_F(Exports, AFailureIsLoggedAndLeavesTheEarlierFile) {
  const RankedWords words = {{"cat", 50}, {"SHIT", 1}, {"rare", 51}, {"dog", 1}};
  LevelGeneratorExportTools::ExportPopularWords(words, {});
  ExpectError("The export failed");
  {
    FileFaults faults;
    faults.FailFrom(2);
    // Two words again, so this export aims at the same file name, exportPopular_50_2.csv, and
    // would replace the first file if it went through.
    LevelGeneratorExportTools::ExportPopularWords({{"ant", 1}, {"bee", 1}}, {});
  }
  EXPECT_EQ(base::ReadTextFile(DesktopFile("exportPopular_50_2.csv")), "cat\ndog\n");

  ExpectError("not the name of a file on the desktop");
  LevelGeneratorExportTools::ExportPopularWords(words, {.GeneratedDesktopFolderName = ".."});
}

class Generator : public LevelToolsTest {
 protected:
  void SetUp() override {
    LevelToolsTest::SetUp();
    Open("LevelGenerator");
  }

  static const auto& Presets() { return FindComponent<LevelGeneratorController>("page/cards").Presets(); }
  // The batch button is disabled while a run is going, so the tests use it as the sign that the
  // run has ended.
  static bool CanGenerate() { return FindComponent<engine::Button>("generate/batch").Interactable(); }

  static std::vector<std::vector<std::string>> ExportRows() {
    Click("presets/export");
    std::vector<std::vector<std::string>> rows;
    const std::string text = base::ReadTextFile(DesktopFile("exportTessalyLevels.csv"));
    for (const auto& line : base::Split(text, '\n', base::EmptyParts::Skip)) rows.push_back(base::Split(line, ','));
    return rows;
  }
};

TEST_F(Generator, TypingShowsTheLiveReportAtAnySize) {
  Click("level/input");
  Type("StarePlindGocaumhetsbrwyz");
  RunFrames();
  EXPECT_EQ(TextOf("level/count"), "25/25");
  EXPECT_THAT(TextOf("report/scroll/text"), HasSubstr("\nLength Analysis(all words)\n"));
  EXPECT_THAT(TextOf("words/scroll/text"), HasSubstr(" planet "));
  Choose("words/ranks/field", 6);
  EXPECT_THAT(TextOf("words/scroll/text"), testing::Not(HasSubstr(" planet ")));

  Choose("generate/size/field", 0);
  Fill("level/input", "stareplindgocaumhetsbrwy");
  EXPECT_EQ(TextOf("level/count"), "<color=red>24/20</color>");
  Click("level/add");
  // The same 24 letters backwards. The second add makes no new preset, so the export has a single
  // row.
  Fill("level/input", "ywrbstehmuacogdnilperats");
  Click("level/add");
  EXPECT_THAT(ExportRows(), ElementsAre(testing::SizeIs(63))) << "the same letters, and no sequence";
}

TEST_F(Generator, ABatchGivesDistinctValidLevelsWithSequences) {
  Fill("generate/total/field", "4");
  Click("generate/batch");
  EXPECT_FALSE(CanGenerate());
  RunUntil(CanGenerate, 60);

  const auto rows = ExportRows();
  ASSERT_EQ(rows.size(), 4);
  std::set<std::string> letterSets;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const LevelGeneratorResults& level = Presets()[index];
    EXPECT_TRUE(LevelGeneratorAnalysisTool::IsValid(level, {}));
    EXPECT_EQ(rows[index].size(), 65 + 8);
    EXPECT_EQ(rows[index][64], "1|4|7|10|13|16|19|22");
    letterSets.insert(level.AlphabeticalLevel);
    // Starts from the words left with all eight letters hidden, which must be 50 to 75 percent of
    // the total; adding each Step must then arrive exactly at the total.
    int words = level.LetterRevealData->front().TotalPopularWords;
    EXPECT_NEAR(static_cast<double>(words) / level.PopularWords(), 0.625, 0.125);
    for (const LevelGeneratorLetterRevealData& entry : *level.LetterRevealData) {
      EXPECT_EQ(level.Level.at(entry.Index), entry.Character);
      words += entry.Step;
    }
    EXPECT_EQ(words, level.PopularWords());
  }
  EXPECT_EQ(letterSets.size(), 4);
  EXPECT_THAT(TextOf("report/scroll/text"), HasSubstr(" words\n<b>Letter Reveal Analysis:</b>\nLetter "));
}

TEST_F(Generator, ImportedLevelsGoTheSameWayWithoutTheRichnessTest) {
  ExpectError("The import failed");
  Click("presets/import");

  const std::string poor = "aeeiioouubcdfgjkqvwxyzttn";
  const std::string rich = "bradetlisonmekcaprtuyghes";
  // Spaces, a carriage return, capitals and a tab are cleaned away, and the five-letter line is
  // skipped.
  base::ReplaceFile(DesktopFile("importTessalyLevels.csv"), "  " + poor + "\r\nshort\nBRADE\t" + rich.substr(5));
  Click("presets/import");
  Click("presets/import");
  auto& waiting = FindComponent<engine::Dropdown>("presets/imported");
  EXPECT_THAT(waiting.Options(), ElementsAre(poor, rich, poor, rich));
  Choose("presets/imported", 3);
  EXPECT_EQ(FindComponent<engine::TextInput>("level/input").Text(), rich);

  Fill("reveal/letters/field", "2");
  Click("generate/batch");
  RunUntil([&] { return waiting.Options().empty(); });
  const auto rows = ExportRows();
  ASSERT_THAT(rows, ElementsAre(testing::SizeIs(65 + 2), testing::SizeIs(65 + 2)));
  EXPECT_EQ(rows[0][0], poor);
  EXPECT_FALSE(LevelGeneratorAnalysisTool::IsValid(Presets()[0], {}));
}

TEST_F(Generator, ABadSettingEndsTheRunAndIsShown) {
  ExpectError("whole number");
  // No level reaches this count, so the run is still going when the field is changed, and the next
  // frames read the bad text.
  Fill("generate/popular/field", "999999");
  Click("generate/single");
  EXPECT_FALSE(CanGenerate());
  Fill("generate/popular/field", "lots");
  RunFrames();
  EXPECT_TRUE(CanGenerate());
  EXPECT_THAT(TextOf("page/error"), HasSubstr("\"lots\""));

  ExpectError("focus letter");
  Fill("generate/popular/field", "0");
  Fill("generate/focus/field", "7");
  Click("generate/batch");
  EXPECT_TRUE(CanGenerate());
}

TEST_F(Generator, TheRevealWindowSetsTheRules) {
  const LetterRevealRules& rules = FindComponent<LevelGeneratorLetterRevealView>("dialogs/reveal").Rules();
  Click("generate/hidden");
  Fill("maximum/field", "");
  Click("maximum/field");
  // Key by key, because the text passes through 12. and 12.0, which must survive as typed for the
  // last digit to land.
  for (const char* key : {"1", "2", ".", "0", "5"}) Type(key);
  Fill("minimum/field", "12.5");
  EXPECT_FLOAT_EQ(rules.MaximumPercentage, 0.1205f);
  EXPECT_FLOAT_EQ(rules.MinimumPercentage, 0.5f);

  Click("reveal/add");
  for (const auto& [words, letters] : {std::pair("3000", "4"), {"1000", "-2"}, {"3000", "6"}, {"x", "1"}}) {
    Fill("new_words", words);
    Fill("new_letters", letters);
    Click("reveal/confirm");
  }
  EXPECT_EQ(FindNode("table/content").ChildCount(), 3);
  EXPECT_EQ(rules.GetLettersNeeded(10, 1000), 0);
  EXPECT_EQ(rules.GetLettersNeeded(10, 3000), 4);
  // A row holds up to and including its word count: 3000 gives 4, while 3001 lies past the last
  // row and gives 8, or 5 when no more than 5 letters are available.
  EXPECT_EQ(rules.GetLettersNeeded(10, 3001), 8);
  EXPECT_EQ(rules.GetLettersNeeded(5, 3001), 5);

  Click("reveal/close");
  EXPECT_TRUE(IsShown("dialogs/reveal")) << "a row is being added";
  Click("reveal/add");
  Click("reveal/close");
  EXPECT_FALSE(IsShown("dialogs/reveal"));
}

}  // namespace
}  // namespace tessaly::level_tools
