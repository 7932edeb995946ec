#pragma once

#include "daily_challenge/daily_challenge_windows.h"
#include "shell/features/i_daily_challenge_screens.h"

namespace tessaly::shell {

/// The one conversion between the shell's star, four world corners in any order, and the module's: the lower-left
/// and upper-right viewport points, 0 to 1, never mirrored.
daily_challenge::StarViewportCorners ToStarViewportCorners(const StarCorners& worldCorners);
/// The other way: lower-left, upper-left, upper-right and lower-right world corners.
StarCorners ToStarWorldCorners(const daily_challenge::StarViewportCorners& viewportCorners);

}  // namespace tessaly::shell
