/*
 * Times the level tools at three scales: one analysis of a board, one attempt at generating a
 * level, and a whole run of patterns. Each measurement makes its own Workshop, whose analysis tool
 * is loaded before any timing starts and is then shared with the generators.
 */
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/type_registry.h"
#include "game/board/cell_config.h"
#include "level_tools/analysis/analysis_tool.h"
#include "level_tools/analysis/word_source.h"
#include "level_tools/generator/generate_level_random.h"
#include "level_tools/generator/letter_reveal_tool.h"
#include "level_tools/patterns/pattern_run.h"
#include "level_tools/register_components.h"
#include "support/game/game_test.h"
#include "support/measurement.h"
#include "support/word_floor.h"

namespace tessaly::bench {
namespace {

using namespace level_tools;
namespace Resources = engine::Resources;

// The base class is constructed first, so the game test exists before the constructor body
// registers types and loads the word source.
struct Workshop final : Running<test::GameTest> {
  Workshop() {
    level_tools::RegisterComponents(engine::TypeRegistry::Instance());
    analysisTool = Resources::Require<RankedWordSource>(RankedWordSource::kAssetName).LoadAnalysisTool();
  }

  std::shared_ptr<const LevelGeneratorAnalysisTool> analysisTool;
};

MEASUREMENT(DetailedAnalysis) {
  const Workshop workshop;
  game::Words words;
  for (const LevelGeneratorWordInfo& info : workshop.analysisTool->AllWords()) words.push_back(info.Word);
  Samples analyses;
  Samples scans;
  for (int round = 0; round < 50; ++round) {
    // DoNotOptimize keeps the compiler from dropping work whose result nobody reads. Analysis and
    // scan alternate, so a change in the machine's speed during the run touches both.
    analyses.Add(CpuTimeOf([&] { benchmark::DoNotOptimize(workshop.analysisTool->Analyze(kLargeBoard, 36, true)); }));
    scans.Add(CpuTimeOf([&] { benchmark::DoNotOptimize(CountByPlainScan(words, kLargeBoard)); }));
  }
  // A limit relative to the scan of the same words and board holds on slow and fast machines
  // alike.
  Report("a detailed analysis of 36 letters", Ms(analyses.Median()),
         AtMostTimes(3, "a plain scan", Ms(scans.Median())));
}

/// The dearest attempt there is: a valid level, for which all reveal trials fail.
MEASUREMENT(WorstGeneratorAttempt) {
  const Workshop workshop;
  GenerateLevelRandom generator(workshop.analysisTool, 1);
  LevelGeneratorLetterRevealTool revealTool(workshop.analysisTool, 1);
  Samples times;
  for (int round = 0; round < 20; ++round) {
    times.Add(CpuTimeOf([&] {
      const auto level = generator.GenerateLevel({{0, 0, 0}}, {6, 6}, true);
      // The ceiling of 0 makes the reveal trials fail, so the tool goes through all of them.
      // value() throws if no level was generated, so a round cut short is not timed as a cheap
      // one.
      benchmark::DoNotOptimize(revealTool.GetSequence(level.value(), {.MaximumPercentage = 0}));
    }));
  }
  // The slowest of the 20 rounds counts here, since a median would hide a single dear attempt.
  Report("the level generator's slowest attempt", Ms(times.Most()), AtMost(Ms(100)));
}

MEASUREMENT(PatternsFor300Levels) {
  const Workshop workshop;
  const Patterns patterns =
      ReadPatterns(Resources::Require<engine::TextAsset>("level_tools/patterns/new_cycle").Text(), {});
  // Covers the setting up of the run and each attempt until it is done, but not the reading of the
  // patterns.
  const double time = CpuTimeOf([&] {
    // The 300 levels are shared out by integer division: 12 patterns would get 25 each. The list
    // of patterns must not be empty, or this divides by zero.
    PatternRun run(workshop.analysisTool, &Resources::Require<game::CellConfig>("game/cell_config"), patterns,
                   {.LevelsCountForPattern = 300 / static_cast<int>(patterns.size())}, 1);
    while (!run.IsDone()) run.Attempt();
  });
  // For 300 levels, this allows about 33 ms a level on average.
  Report("generating 300 levels", Ms(time), AtMost(Ms(10'000)));
}

}  // namespace
}  // namespace tessaly::bench
