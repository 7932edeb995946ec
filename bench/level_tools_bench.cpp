#include <benchmark/benchmark.h>

#include "base/format.h"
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
#include "word_floor.h"

namespace tessaly::bench {
namespace {

using namespace level_tools;
namespace Resources = engine::Resources;

struct Workshop final : test::GameTest {
  Workshop() {
    level_tools::RegisterComponents(engine::TypeRegistry::Instance());
    analysisTool = Resources::Require<RankedWordSource>(RankedWordSource::kAssetName).LoadAnalysisTool();
  }
  void TestBody() override {}

  std::shared_ptr<const LevelGeneratorAnalysisTool> analysisTool;
};

void DetailedAnalysisOf36Letters(benchmark::State& state) {
  const Workshop workshop;
  for (auto _ : state) benchmark::DoNotOptimize(workshop.analysisTool->Analyze(kLargeBoard, 36, true));

  game::Words words;
  for (const LevelGeneratorWordInfo& info : workshop.analysisTool->AllWords()) words.push_back(info.Word);
  const double reference = Milliseconds([&] {
    for (auto i = state.iterations(); i > 0; --i) benchmark::DoNotOptimize(CountByPlainScan(words, kLargeBoard));
  });
  state.SetLabel(base::Format("at most three times a plain scan: {0:0.000} ms", reference / state.iterations()));
}
BENCHMARK(DetailedAnalysisOf36Letters)->Iterations(100);

/// The dearest attempt there is: a valid level, for which all reveal trials fail.
void WorstGeneratorAttempt(benchmark::State& state) {
  const Workshop workshop;
  GenerateLevelRandom generator(workshop.analysisTool, 1);
  LevelGeneratorLetterRevealTool revealTool(workshop.analysisTool, 1);
  for (auto _ : state) {
    const auto level = generator.GenerateLevel({{0, 0, 0}}, {6, 6}, true);
    benchmark::DoNotOptimize(revealTool.GetSequence(level.value(), {.MaximumPercentage = 0}));
  }
  state.SetLabel("at most 100 ms");
}
BENCHMARK(WorstGeneratorAttempt)->Iterations(20);

void PatternsFor300Levels(benchmark::State& state) {
  const Workshop workshop;
  const Patterns patterns =
      ReadPatterns(Resources::Require<engine::TextAsset>("level_tools/patterns/new_cycle").Text(), {});
  for (auto _ : state) {
    PatternRun run(workshop.analysisTool, &Resources::Require<game::CellConfig>("game/cell_config"), patterns,
                   {.LevelsCountForPattern = 300 / static_cast<int>(patterns.size())}, 1);
    while (!run.IsDone()) run.Attempt();
  }
  state.SetLabel("seconds at most");
}
BENCHMARK(PatternsFor300Levels)->Iterations(5);

}  // namespace
}  // namespace tessaly::bench
