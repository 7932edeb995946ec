/*
 * Three status bar styles, registered with their names as text.
 */
#pragma once

#include "base/enum_names.h"

namespace tessaly::core {

enum class StatusBarStyle { Default, Light, Dark };
TESSALY_ENUM_NAMES(StatusBarStyle, Default, Light, Dark)

}  // namespace tessaly::core
