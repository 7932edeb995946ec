#pragma once

#include <stdlib.h>
#include <time.h>

namespace tessaly::test {

/// Rules spelled out, so that they need no time zone database.
inline constexpr const char* kUtcZone = "UTC0";
inline constexpr const char* kCentralEuropeanZone = "CET-1CEST,M3.5.0,M10.5.0/3";

/// Sets the local time zone for the rest of the process.
inline void UseTimeZone(const char* zone) {
  setenv("TZ", zone, 1);
  tzset();
}

}  // namespace tessaly::test
