#pragma once

#include "game/levels/generated_level_data.h"

namespace tessaly::game {
namespace LevelParser {

/// Reads one CSV line. When it gives nothing, `errorMessage` says why; it stays empty for an empty line.
std::optional<GeneratedLevelData> TryParseLevel(std::string_view line, std::string& errorMessage);

/// Why a level that parses must still not ship; empty when it may.
std::string FindShippingFault(const GeneratedLevelData& level);

}  // namespace LevelParser

}  // namespace tessaly::game
