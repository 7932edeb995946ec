// The designer's tools; docs/level-design.md is their guide.

#include <iostream>
#include <map>

#include "base/random.h"
#include "core/data/player_prefs_data_provider.h"
#include "desktop/host.h"
#include "desktop/launch/command_line.h"
#include "desktop/launch/launch_error.h"
#include "desktop/levels/pattern_batch.h"
#include "desktop/levels/random_batch.h"
#include "engine/assets/resources.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"
#include "level_tools/tool_screen.h"
#include "presentation/themes/theme_manager.h"
#include "presentation/themes/themes_catalog.h"
#include "shell/register_all_components.h"

namespace tessaly::desktop {
namespace {

// The words that the tool argument accepts, each with the scene it opens. The same word also names
// the tool's data folder.
const std::map<std::string, std::string> kScenes = {
    {"generator", "LevelGenerator"}, {"editor", "LevelEditor"}, {"patterns", "LevelPatterns"}};

// Runs a batch with no `Host`, so it opens no window and takes no data folder lock. The
// application is named so that it lives until the batch ends, and the content is mounted because
// the batch may load assets from it. Without --seed each run draws a fresh one. Progress goes to
// standard error, which leaves standard output free.
template <class Batch>
void RunWithoutWindow(const Batch& batch, const Options& options) {
  const engine::Application application(std::make_unique<engine::SystemClock>());
  engine::Device::Configure({});
  engine::Resources::Mount();
  batch.Run(options.seed.value_or(base::Random::FreshSeed()), std::cerr);
}

void OpenWindow(const std::string& tool, const Options& options) {
  using presentation::ThemesCatalog;
  Host host("Tessaly level tools: " + tool, options);
  // The host comes first, as its constructor mounts the content that the catalog is read from. The
  // themes are set up before the scene is loaded.
  std::make_shared<presentation::ThemeManager>()->Init(
      std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::DotNetJsonProvider>()),
      &engine::Resources::Require<ThemesCatalog>(ThemesCatalog::kAssetName));
  // The tool's word was checked against this map during parsing, so `at` finds it.
  engine::System<engine::Scenes>().Load(kScenes.at(tool));
  host.Run();
}

// Parses first, then settles which of three ways to run: a batch of patterns, a batch of random
// levels, or a tool in its window. Options that do not fit the chosen way are refused before
// anything is registered or opened.
void RunTool(int argc, char** argv) {
  std::string tool;
  // The data folder stays empty until the tool is known; only a run with a window fills it in.
  Options options{.device = level_tools::ToolScreen(), .dataFolder = {}};
  PatternBatch batch;
  RandomBatch randomBatch;
  CommandLine commandLine("tessaly-levels", "Generates, analyses and edits the levels of Tessaly.");
  commandLine.AddArgument("tool", "generator, editor or patterns", "generator, editor or patterns",
                          [&](const std::string& value) { return kScenes.contains(tool = value); });
  batch.AddTo(commandLine);
  randomBatch.AddTo(commandLine);
  options.AddSeedTo(commandLine);
  if (!commandLine.Parse(argc, argv)) return;
  // The generator's run writes to the same --output.
  const bool isRandomRun = randomBatch.IsAskedFor();
  if (isRandomRun && tool != "generator") throw LaunchError("--shapes goes with generator");
  // The random run is ruled out first, so that its --output is not taken for a request to generate
  // from patterns.
  const bool isPatternRun = !isRandomRun && batch.IsAskedFor();
  if (isPatternRun && tool != "patterns") throw LaunchError("--input, --output and --count go with patterns");
  if (isRandomRun && (!batch.input.empty() || batch.count)) throw LaunchError("--input and --count go with patterns");
  // --output is read into the pattern batch alone, so the random batch gets it from there.
  randomBatch.output = batch.output;

  // Both batches and the windows come after this, so the component types are known before any
  // scene loads.
  shell::RegisterAllComponents(engine::TypeRegistry::Instance());
  if (isPatternRun) return RunWithoutWindow(batch, options);
  if (isRandomRun) return RunWithoutWindow(randomBatch, options);
  // A folder for each tool, so that all three can be open beside the game.
  options.dataFolder = engine::DefaultDataFolder() / "level_tools" / tool;
  OpenWindow(tool, options);
}

}  // namespace
}  // namespace tessaly::desktop

int main(int argc, char** argv) {
  return tessaly::desktop::RunProgram("tessaly-levels", [&] { tessaly::desktop::RunTool(argc, argv); });
}
