#pragma once

#include <cstdint>

#include "core/extensions/date_times.h"

namespace tessaly::events {

/// Unix seconds and wall-clock readings, taken as written: no time zone is consulted either way.
struct DateTimeExt {
  static std::uint32_t ToUnixTimestamp(base::DateTime dateTime) { return core::ToUnixTimestamp(dateTime); }
  /// The UTC reading of that instant, with no zone attached.
  static base::DateTime FromUnixTimestamp(std::uint32_t seconds) { return core::FromUnixTimestamp(seconds); }
};

}  // namespace tessaly::events
