#pragma once

#include "level_tools/analysis/letter_helpers.h"

namespace tessaly::level_tools {

/// What the designer has set in the generator's window.
struct LevelGeneratorSettings : RichnessLimits {
  /// How many presets a batch fills up to.
  int TotalGeneratedLevels = LevelGeneratorConstants::TotalGeneratedLevels;
  std::string ExportFileName{LevelGeneratorConstants::ExportFileName};
  std::string ImportFileName{LevelGeneratorConstants::ImportFileName};
  std::string GeneratedDesktopFolderName{LevelGeneratorConstants::GeneratedDesktopFolderName};
  /// Every generated level begins with it; NUL for none.
  char32_t FocusLetter = U'\0';
  /// The last rank that the export of popular words takes.
  int ExportPopularRank = LevelGeneratorConstants::ExportPopularRank;
};

}  // namespace tessaly::level_tools
