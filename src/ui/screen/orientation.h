#pragma once

#include "base/enum_names.h"

namespace tessaly::ui {

/// Flags. The screen is always in exactly one orientation; a view may support both.
enum class ZorScreenOrientation { Nothing = 0, Portrait = 1, Landscape = 2, Everything = 3 };
TESSALY_ENUM_NAMES(ZorScreenOrientation, Nothing, Portrait, Landscape, Everything)

}  // namespace tessaly::ui
