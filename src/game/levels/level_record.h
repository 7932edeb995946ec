#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaly::game {

/// The board line of a feature's level record, a JSON map whose "Board" is a line of the ladder's levels. None when
/// the record holds no board, as in content made before levels had boards of their own, or is no map.
std::optional<std::string> BoardLineOfLevelRecord(std::string_view record);

/// Whether a feature's level record is one that its level plays as it says: a JSON map whose board, when it has one,
/// is a line that reads.
bool IsPlayableLevelRecord(std::string_view record);

/// Whether a board line as content gives it reads.
bool IsPlayableBoardLine(std::string_view line);

}  // namespace tessaly::game
