#pragma once

#include "base/date_time.h"
#include "engine/scene/clock.h"

/// The date and time on the application's clock. Any thread may ask.
namespace tessaly::engine::WallClock {

base::DateTime UtcNow();
base::DateTime Now();

/// For starting or setting a clock. An unspecified value is taken as local. Throws `ArgumentOutOfRangeError` outside
/// the years 1970 to 2199.
Clock::WallTime ToWallTime(base::DateTime time);

}  // namespace tessaly::engine::WallClock
