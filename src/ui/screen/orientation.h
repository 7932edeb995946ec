#pragma once

#include "base/enum_names.h"

namespace tessaly::ui {

/// Flags. The screen is always in exactly one orientation; a view may support both.
enum class ZorScreenOrientation { Nothing = 0, Portrait = 1, Landscape = 2, Everything = 3 };
TESSALY_ENUM_NAMES(ZorScreenOrientation, Nothing, Portrait, Landscape, Everything)

/// Whether a layout rule with the orientations `flags` applies to a screen in `screen`: `Everything` applies in both,
/// `Nothing` in none. Rules chosen by device and orientation are kept in editor order, and the first that applies wins.
constexpr bool AppliesIn(ZorScreenOrientation flags, ZorScreenOrientation screen) {
  return screen != ZorScreenOrientation::Nothing &&
         (static_cast<int>(flags) & static_cast<int>(screen)) == static_cast<int>(screen);
}

}  // namespace tessaly::ui
