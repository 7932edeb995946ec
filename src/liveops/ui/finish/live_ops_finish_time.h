#pragma once

#include <cstdint>

#include "base/date_time.h"

// When an ended event's finish UI (its popup, a screen left open) is no longer offered: two days after its end.

namespace tessaly::liveops {

struct LiveOpsEventProgress;

/// The event's end plus the two days: the stored finish time, or the start plus `duration` seconds without one.
base::DateTime GetUiFinishTime(const LiveOpsEventProgress& progress, std::int32_t duration);
/// The two days after `finishTime` (the end itself, never `GetUiFinishTime`'s result) have passed by `now`.
bool IsUiTimeFinished(base::DateTime finishTime, base::DateTime now);

}  // namespace tessaly::liveops
