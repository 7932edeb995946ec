/*
 * Tests the pattern generator first as a plain PatternRun and then through its scene. Patterns are
 * read from text, a run makes levels for them from a seed, and the lines it gives are parsed again
 * and measured with the small word counter below, which does not use the analysis code.
 */
#include <gmock/gmock.h>

#include "base/strings.h"
#include "engine/assets/resources.h"
#include "engine/device/device.h"
#include "engine/widgets/button.h"
#include "game/board/cell_config.h"
#include "level_tools/analysis/analysis_tool.h"
#include "level_tools/analysis/word_source.h"
#include "level_tools/patterns/pattern_run.h"
#include "support/level_tools/level_tools_test.h"

namespace tessaly::level_tools {
namespace {

using namespace test;
using game::GeneratedLevelData;
using PatternGenerator = LevelToolsTest;

/// Shares nothing with the analysis but the list.
int CountPopularWords(const RankedWords& words, std::string_view letters) {
  std::array<int, 26> counts{};
  for (const char letter : letters) ++counts[letter - 'a'];
  return static_cast<int>(std::ranges::count_if(words, [&](const LevelGeneratorWordInfo& info) {
    // Each word spends its own copy of the counts: aa against the letters ab takes the one a, then
    // falls to -1 and does not count.
    auto left = counts;
    return info.Rank <= 50 && std::ranges::all_of(info.Word, [&](char letter) { return --left[letter - 'a'] >= 0; });
  }));
}

std::string OpenLetters(const GeneratedLevelData& level, std::size_t step) {
  std::string letters = level.Level;
  // Letters not yet open are blanked first and removed at the end, so the positions in
  // LetterRevealIds stay valid throughout. With three ids and step 1, the last two are left out.
  for (std::size_t hidden = step; hidden < level.LetterRevealIds.size(); ++hidden) {
    letters[level.LetterRevealIds[hidden]] = ' ';
  }
  return base::ReplaceAll(letters, " ", "");
}

TEST_F(PatternGenerator, TheSameSeedGivesTheSameLevelsAndEachMeetsItsThresholds) {
  std::vector<int> badLines;
  const Patterns patterns =
      ReadPatterns("stareplindgocaumhets,0|7|12,1|4|7,27,3,0\r\n\nnonsense\nbradetlisonmekcaprtuyghes,3|9,1|4,32,0,1\n",
                   [&](int line, const std::string&) { badLines.push_back(line); });
  EXPECT_THAT(badLines, testing::ElementsAre(3));

  PatternRules rules{3, {2200, 2600}, {1200, 1500, 1800}};
  const auto tool = engine::Resources::Require<RankedWordSource>(RankedWordSource::kAssetName).LoadAnalysisTool();
  // Takes rules by reference, so the change made to them at the end of the test applies to the
  // next run.
  const auto generate = [&](std::uint64_t seed) {
    PatternRun run(tool, &engine::Resources::Require<game::CellConfig>("game/cell_config"), patterns, rules, seed);
    while (!run.IsDone()) run.Attempt();
    return run.Lines();
  };
  const std::vector<std::string> lines = generate(5);
  EXPECT_EQ(lines, generate(5));
  EXPECT_NE(lines, generate(6));

  ASSERT_EQ(lines.size(), 6);
  // One entry per step, the last for the fully open level; the lines alternate between the two
  // patterns, hence index % 2.
  const std::vector<int> thresholds[] = {{1200, 1500, 1800, 2000}, {2200, 2600, 2600}};
  for (std::size_t index = 0; index < lines.size(); ++index) {
    SCOPED_TRACE(lines[index]);
    const GeneratedLevelData level = GeneratedLevelData::FromCsv(lines[index]).value();
    for (std::size_t step = 0; step < thresholds[index % 2].size(); ++step) {
      EXPECT_GE(CountPopularWords(tool->AllWords(), OpenLetters(level, step)), thresholds[index % 2][step]);
    }
    EXPECT_TRUE(!base::Contains(level.Level, "q") || base::Contains(level.Level, "u"));

    GeneratedLevelData expected = patterns[index % 2];
    expected.Level = level.Level;
    if (expected.WinCondition == game::WinCondition::Default) {
      // The number of rare letters picks the target: none gives 32, two give 40.
      const auto expensive = std::ranges::count_if(level.Level, LevelGeneratorLetterHelpers::IsRare);
      expected.ScoreToWin = std::array{32, 36, 40, 45, 45}[expensive];
    }
    EXPECT_EQ(level, expected);
  }

  rules = {.LevelsCountForPattern = 1, .ExpensiveLetterPoints = 99};
  EXPECT_THAT(generate(5).back(), testing::EndsWith(",32,0,1")) << "the table's target, which is also the pattern's";
}

TEST_F(PatternGenerator, TheSceneRunsOnceAndWritesItsFile) {
  Open("LevelPatterns");
  Click("run/generate");
  const base::Path file = engine::Device::DesktopFolder() / "GeneratedPatternsLevels/GeneratedPatterns.csv";
  // The file is read as soon as it exists, so it must appear with all 480 lines in it.
  RunUntil([&] { return base::FileExists(file); }, 120);
  EXPECT_EQ(TextOf("run/progress"), "480/480");
  EXPECT_EQ(std::ranges::count(base::ReadTextFile(file), '\n'), 480);
  EXPECT_EQ(FindNode("track/bar").Size(), FindNode("track").Size());
  EXPECT_FALSE(FindComponent<engine::Button>("run/generate").Interactable());
}

}  // namespace
}  // namespace tessaly::level_tools
