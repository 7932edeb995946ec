#pragma once

#include <string>

#include "base/enum_names.h"

namespace tessaly::game {

/// Where the level being played comes from. Each mode keeps a running match of its own.
enum class GameMode { Default, DailyChallenge, LiveOps, EventsCoreBase };
TESSALY_ENUM_NAMES(GameMode, Default, DailyChallenge, LiveOps, EventsCoreBase)

namespace GameModeExtensions {
/// Throws `ArgumentOutOfRangeError` for a value that is no mode.
std::string ToSaveFolderString(GameMode mode);
}  // namespace GameModeExtensions

}  // namespace tessaly::game
