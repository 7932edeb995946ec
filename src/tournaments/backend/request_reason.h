#pragma once

#include "base/enum_names.h"

namespace tessaly::tournaments {

/// Why an exchange goes out; it travels as its name in "X-Zor-Action", and `empty` not at all.
enum class RequestReason { empty = 0, click = 1, game = 2, upgrade = 3, relogin = 4, session = 5 };
TESSALY_ENUM_NAMES(RequestReason, empty, click, game, upgrade, relogin, session)

}  // namespace tessaly::tournaments
