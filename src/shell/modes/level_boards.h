#pragma once

#include <optional>
#include <string_view>

#include "game/levels/generated_level_data.h"

namespace tessaly::shell {

/// The board of a feature's level record, a JSON map whose "Board" is a line of the ladder's levels. None when the
/// record holds no board, as in content made before levels had boards of their own; a board that does not read is
/// reported under `feature` and `levelId` and gives none too, so that the level falls back on the ladder.
std::optional<game::GeneratedLevelData> BoardOfLevelRecord(std::string_view record, std::string_view feature,
                                                           std::string_view levelId);

/// A board line as content gives it; none, with the same report, when it does not read.
std::optional<game::GeneratedLevelData> ReadBoardLine(std::string_view line, std::string_view feature,
                                                      std::string_view levelId);

}  // namespace tessaly::shell
