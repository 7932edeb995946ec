#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

#include "level_tools/generator/settings.h"

namespace tessaly::desktop {

class CommandLine;

/// A run of the random generator without a window: for each level line of the input, a level with fresh letters from
/// the generator that keeps the line's size, target, goal and points, and hides as many tiles as the line does, the
/// letters that matter most showing last, at the line's rounds. No two levels of a run have the same letters.
struct RandomBatch {
  std::filesystem::path shapes;
  /// The pattern run's --output.
  std::filesystem::path output;
  /// How rich the letters must be; the generator window's defaults unless given.
  level_tools::RichnessLimits limits;

  /// Lets `commandLine` fill in all but `output`; they must outlive its parsing.
  void AddTo(CommandLine& commandLine);
  bool IsAskedFor() const { return !shapes.empty(); }

  /// The built-in content must be mounted. Throws `LaunchError`, which names a line that is no level, or one that
  /// the generator cannot match.
  void Run(std::uint64_t seed, std::ostream& progress) const;
};

}  // namespace tessaly::desktop
