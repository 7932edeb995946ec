#pragma once

#include <cstdint>

#include "base/date_time.h"

// An award's time is the whole seconds since 1970 on the clock that made it, with no conversion between zones. Ours
// come from the device's local clock; the server's are stored as they come.

namespace tessaly::awards {

/// Truncated toward zero; a time before 1970 wraps around.
std::uint64_t ToUnixTime(base::DateTime dateTime);
/// The start of 1970 for a count that gives no date.
base::DateTime ToDateTimeFromUnix(std::uint64_t seconds);
/// The whole seconds from `start` until now.
int GetTime1s(base::DateTime start);

}  // namespace tessaly::awards
