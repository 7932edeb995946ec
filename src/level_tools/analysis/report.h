#pragma once

#include "level_tools/analysis/letter_helpers.h"
#include "level_tools/analysis/level_analysis.h"

// The texts about a level that the generator and the editor share. They hold markup.

namespace tessaly::level_tools::Report {

/// The sections on rank groups, the alphabet and each letter. What falls short of `limits` is red.
std::string Letters(const LevelAnalysis& analysis, const RichnessLimits& limits);
/// A line for each length up to `longest` that some word has.
std::string Lengths(const LevelAnalysis& analysis, int longest);

std::string PossibleWords(const LevelAnalysis& analysis);
/// Red when there are letters, but too few or too many.
std::string LettersCount(std::string_view level, int tiles);
/// One text for each available size.
std::vector<std::string> SizeOptions();

}  // namespace tessaly::level_tools::Report
