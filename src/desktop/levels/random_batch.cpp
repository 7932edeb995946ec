/*
 * Turns a file of level lines into a file with as many levels whose letters are newly generated.
 * AddTo ties the options to the fields. Run first parses and checks every line, so a bad one ends
 * the run before any generating starts. It then tries the generator for each shape until the
 * letters are new to the run and the right number of tiles can be hidden. The output is written
 * once, after the last level, so a LaunchError on the way leaves an earlier output file as it was.
 */
#include "desktop/levels/random_batch.h"

#include <algorithm>
#include <ostream>
#include <set>

#include "base/files.h"
#include "base/format.h"
#include "base/numbers.h"
#include "desktop/launch/command_line.h"
#include "desktop/launch/launch_error.h"
#include "engine/assets/resources.h"
#include "game/levels/level_parser.h"
#include "level_tools/analysis/word_source.h"
#include "level_tools/files/desktop_files.h"
#include "level_tools/files/lines.h"
#include "level_tools/generator/generate_level_random.h"
#include "level_tools/generator/letter_reveal_tool.h"

namespace tessaly::desktop {
namespace {

using namespace level_tools;

/// A shape that takes more attempts than this has letters that the limits cannot reach.
constexpr int kMaxAttempts = 200000;

// The reader writes through the reference, so `count` must live until parsing has ended. Text that
// is no number, or a negative number, returns false and leaves `count` alone: "0" is stored, "-1"
// is not.
CommandLine::Reader CountReader(int& count) {
  return [&count](const std::string& value) {
    const auto parsed = base::ParseInt(value);
    if (parsed && *parsed >= 0) count = *parsed;
    return parsed && *parsed >= 0;
  };
}

// Empty if the generator has no board with that many tiles. Run checks this for every line before
// it takes the value unasked in the attempt loop.
std::optional<BoardSize> SizeOf(std::size_t tiles) {
  const int index = SizeIndexOf(tiles);
  return index < 0 ? std::nullopt : std::optional(LevelGeneratorConstants::AvailableSizes[index]);
}

// One key for all orders of the same letters: "tca" and "act" both give "act".
std::string Sorted(std::string letters) {
  std::ranges::sort(letters);
  return letters;
}

}  // namespace

void RandomBatch::AddTo(CommandLine& commandLine) {
  commandLine.AddOption("--shapes", "FILE",
                        "With generator: a level for each level line of this file, without a window", "a file",
                        [this](const std::string& value) { return !(shapes = value).empty(); });
  commandLine.AddOption("--min-words", "N", "Popular words that a level must hold", "a whole number",
                        CountReader(limits.MinPopularWords));
  commandLine.AddOption("--min-letter-words", "N", "Popular words that each letter must be in", "a whole number",
                        CountReader(limits.MinPopularWordsPerLetter));
  commandLine.AddOption("--min-rare-words", "N", "Popular words that each rare letter must be in", "a whole number",
                        CountReader(limits.MinPopularWordsPerRareLetter));
}

void RandomBatch::Run(std::uint64_t seed, std::ostream& progress) const {
  if (shapes.empty() || output.empty()) throw LaunchError("a run without a window needs both --shapes and --output");
  // Ends by throwing every time, which is why the code after a call may use what the failed check
  // was about, such as `shape`.
  const auto fail = [&](int line, const std::string& reason) {
    throw LaunchError(base::Format("{0}:{1}: {2}", shapes.string(), line, reason));
  };
  std::vector<game::GeneratedLevelData> wanted;
  ForEachLine(base::ReadTextFile(shapes), [&](std::string_view line, int number) {
    std::string fault;
    auto shape = game::LevelParser::TryParseLevel(line, fault);
    if (!shape) fail(number, fault);
    if (!SizeOf(shape->Level.size())) fail(number, "the generator makes no board of that size");
    // Spare rounds are allowed. Too few would make the copy of the rounds below read past their
    // end.
    if (shape->LetterRevealRounds.size() < shape->LetterRevealIds.size()) fail(number, "a hidden tile has no round");
    wanted.push_back(std::move(*shape));
  });

  const auto analysisTool =
      engine::Resources::Require<RankedWordSource>(RankedWordSource::kAssetName).LoadAnalysisTool();
  GenerateLevelRandom generator(analysisTool, seed);
  // The next seed, so that the two tools do not start from the same one.
  LevelGeneratorLetterRevealTool revealTool(analysisTool, seed + 1);
  LevelGeneratorSettings settings;
  // Sets only the RichnessLimits part; the other settings keep their defaults.
  static_cast<RichnessLimits&>(settings) = limits;
  std::set<std::string> made;
  std::vector<std::string> lines;
  for (std::size_t index = 0; index < wanted.size(); ++index) {
    const game::GeneratedLevelData& shape = wanted[index];
    LetterRevealRules rules;
    rules.MaxClosedLettersCount = static_cast<int>(shape.LetterRevealIds.size());
    std::optional<game::GeneratedLevelData> level;
    // Ends once `level` is set, or by the throw. Each `continue` uses up one attempt, so attempts
    // 0 to 199999 may fail before the run gives up.
    for (int attempt = 0; !level; ++attempt) {
      if (attempt == kMaxAttempts) fail(static_cast<int>(index) + 1, "no letters reach the limits");
      std::optional<LevelAnalysis> analysis = generator.GenerateLevel(settings, *SizeOf(shape.Level.size()), false);
      // Only accepted boards are in `made`, so letters turned down for their hidden tiles may come
      // up again for a later shape.
      if (!analysis || made.contains(Sorted(analysis->Level))) continue;
      const auto sequence = revealTool.GetSequence(*analysis, rules);
      // Fewer distinct letters than tiles to hide: the same shape does not fit.
      if (!sequence || sequence->size() != shape.LetterRevealIds.size()) continue;
      // The generator's hidden letters, in the order in which they show, open at the shape's rounds.
      std::vector<std::uint8_t> rounds(shape.LetterRevealRounds.begin(),
                                       shape.LetterRevealRounds.begin() + std::ssize(shape.LetterRevealIds));
      // Rounds 5, 2, 9 become 2, 5, 9: the first letter of the sequence opens at round 2 and the
      // last at round 9.
      std::ranges::sort(rounds);
      // The copy brings along all that the generator does not make; the letters and the hidden
      // tiles are then replaced.
      level = shape;
      level->Level = analysis->Level;
      level->LetterRevealIds.clear();
      level->LetterRevealRounds.clear();
      for (std::size_t step = 0; step < sequence->size(); ++step) {
        level->LetterRevealIds.push_back(static_cast<std::uint8_t>((*sequence)[step].Index));
        level->LetterRevealRounds.push_back(rounds[step]);
      }
    }
    made.insert(Sorted(level->Level));
    lines.push_back(level->ToCsv());
    progress << '\r' << lines.size() << '/' << wanted.size() << " levels" << std::flush;
  }
  progress << '\n';
  base::ReplaceFile(std::filesystem::absolute(output), JoinLines(lines));
}

}  // namespace tessaly::desktop
