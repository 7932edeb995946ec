/*
 * Generates levels from a file of patterns and writes them to another file, without a window.
 * `AddTo` stores the paths and the count, and `Run` reads the patterns, repeats attempts until the
 * run is done and then writes all the lines together. The content must be mounted before `Run`,
 * which takes its words and cell configuration from there.
 */
#include "desktop/levels/pattern_batch.h"

#include <ostream>

#include "base/files.h"
#include "base/format.h"
#include "base/numbers.h"
#include "desktop/launch/command_line.h"
#include "desktop/launch/launch_error.h"
#include "engine/assets/resources.h"
#include "game/board/cell_config.h"
#include "level_tools/analysis/word_source.h"
#include "level_tools/files/desktop_files.h"
#include "level_tools/patterns/pattern_run.h"

namespace tessaly::desktop {
namespace {

using namespace level_tools;

constexpr int kMaxCount = 10000;

// The reader keeps a reference to the path, which must outlive the parsing. An empty value is
// refused.
CommandLine::Reader PathReader(std::filesystem::path& path) {
  return [&path](const std::string& value) { return !(path = value).empty(); };
}

}  // namespace

void PatternBatch::AddTo(CommandLine& commandLine) {
  commandLine.AddOption("--input", "FILE", "With patterns: generate from this file, without a window", "a file",
                        PathReader(input));
  commandLine.AddOption("--output", "FILE", "Where those levels go", "a file", PathReader(output));
  commandLine.AddOption("--count", "N",
                        base::Format("Levels for each pattern (default: {0})", PatternRules().LevelsCountForPattern),
                        base::Format("a whole number from 1 to {0}", kMaxCount), [this](const std::string& value) {
                          count = base::ParseInt(value);
                          // 1 and 10000 pass; 0, 10001 and text that is no number are refused.
                          return count && *count >= 1 && *count <= kMaxCount;
                        });
}

void PatternBatch::Run(std::uint64_t seed, std::ostream& progress) const {
  // Either path alone can be given on the command line, so the pair is checked here.
  if (input.empty() || output.empty()) throw LaunchError("a run without a window needs both --input and --output");
  // The callback throws, so the first complaint ends the run, with a message such as levels.txt:3:
  // and the reason.
  Patterns patterns = ReadPatterns(base::ReadTextFile(input), [&](int line, const std::string& reason) {
    throw LaunchError(base::Format("{0}:{1}: {2}", input.string(), line, reason));
  });
  PatternRules rules;
  if (count) rules.LevelsCountForPattern = *count;

  PatternRun run(engine::Resources::Require<RankedWordSource>(RankedWordSource::kAssetName).LoadAnalysisTool(),
                 &engine::Resources::Require<game::CellConfig>("game/cell_config"), std::move(patterns), rules, seed);
  // Starting at -1 makes the count differ at once, so 0 is shown before the first attempt. The
  // attempt comes after the test for the end, so a run with nothing to do makes none.
  for (int shown = -1;; run.Attempt()) {
    // An attempt may add no level; the line is rewritten only when the number has changed.
    if (std::exchange(shown, run.LevelsMade()) != run.LevelsMade()) {
      progress << '\r' << run.LevelsMade() << '/' << run.LevelsWanted() << " levels" << std::flush;
    }
    if (run.IsDone()) break;
  }
  progress << '\n';
  // Reached only when the run is done, so one that is stopped midway leaves the output file as it
  // was.
  base::ReplaceFile(std::filesystem::absolute(output), JoinLines(run.Lines()));
}

}  // namespace tessaly::desktop
