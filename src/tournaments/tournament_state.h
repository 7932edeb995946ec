/*
 * Gives a tournament's three phases fixed numbers and registers their names as text.
 */
#pragma once

#include "base/enum_names.h"

namespace tessaly::tournaments {

enum class TournamentState { Pending = 0, Active = 1, Finished = 2 };
TESSALY_ENUM_NAMES(TournamentState, Pending, Active, Finished)

}  // namespace tessaly::tournaments
