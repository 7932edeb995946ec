#pragma once

#include "level_tools/generator/letter_reveal_tool.h"
#include "level_tools/generator/settings.h"

// The generator's two exports. Failures are logged.

namespace tessaly::level_tools::LevelGeneratorExportTools {

/// A row of statistics, which is not a level line: it has no goal. With n hidden letters its columns are
///
///     1-3    the letters, their number, the board's size
///     4-9    the unique, the missing regular and all missing letters, each followed by their number
///     10     the letters in alphabetical order
///     11-18  the words that can be spelled: all of them, then those of each rank group
///     19-44  the popular ones with each letter of `alphabet`, or "-" for a letter that the level lacks
///     45-60  the words of length 1 to 16
///     61-63  n, the popular words at the start of play, the hidden letters; the row ends here when n is 0
///     64-65  their tiles and their rounds, each joined by "|"
///     66...  the popular words that each of them adds
std::string ResultToString(const LevelGeneratorResults& result, std::u32string_view alphabet);

void ExportPresets(const std::vector<LevelGeneratorResults>& results, std::u32string_view alphabet,
                   const LevelGeneratorSettings& settings);

/// One word a line, up to the rank that `settings` give and without the offensive ones.
void ExportPopularWords(const RankedWords& allWords, const LevelGeneratorSettings& settings);

}  // namespace tessaly::level_tools::LevelGeneratorExportTools
