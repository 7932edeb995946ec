#pragma once

#include <optional>
#include <vector>

#include "level_tools/generator/settings.h"

namespace tessaly::level_tools {

/// Whether both hold each of a to z equally often. Order and other characters play no part.
bool HaveSameLetters(std::string_view level, std::string_view other);

/// The designer's own letter sets, one a line of the import file, waiting to go through the generator.
class LevelGeneratorImportTools {
 public:
  /// Queues the lines that have as many letters as `size` has tiles, after any that wait already.
  void ImportPresets(const LevelGeneratorSettings& settings, BoardSize size);

  const std::vector<std::string>& ImportedPresets() const { return _importedPresets; }
  bool HasImported() const { return !_importedPresets.empty(); }
  std::optional<std::string> GetImportedLevel(int index) const;
  /// Takes the first off the queue.
  std::optional<std::string> ExtractLevel();
  bool IsLevelInImportedPresets(std::string_view level) const;

 private:
  std::vector<std::string> _importedPresets;
};

}  // namespace tessaly::level_tools
