#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

namespace tessaly::desktop {

class CommandLine;

/// A run of the pattern generator from file to file, without a window.
struct PatternBatch {
  std::filesystem::path input;
  std::filesystem::path output;
  /// Levels for each pattern.
  std::optional<int> count;

  /// Lets `commandLine` fill these in; they must outlive its parsing.
  void AddTo(CommandLine& commandLine);
  bool IsAskedFor() const { return !input.empty() || !output.empty() || count; }

  /// The built-in content must be mounted. Throws `LaunchError`, which names a line that is no pattern.
  void Run(std::uint64_t seed, std::ostream& progress) const;
};

}  // namespace tessaly::desktop
