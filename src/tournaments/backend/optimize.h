#pragma once

#include <cstdint>

#include "base/date_time.h"

namespace tessaly::tournaments {

/// Conversions between the backend's Unix seconds and the device's dates.
struct Optimize {
  static std::int64_t FromLocalTimeToUnixTimeStamp(base::DateTime dateTime) { return dateTime.ToUnixSeconds(); }
  /// The device's local date of `seconds`, clamped into the dates that exist: the server's numbers may be anything.
  static base::DateTime ConvertFromUnixTimestamp(std::int64_t seconds);
  /// Local minus UTC now.
  static base::TimeSpan GetTimeZoneOffset();
};

}  // namespace tessaly::tournaments
