#pragma once

#include <cstdint>
#include <optional>

#include "base/date_time.h"

namespace tessaly::net {

/// The month that a content service says it is, to tell a wrong device date from other failures.
struct ServerMonth {
  std::uint8_t month = 0;
  std::uint16_t year = 0;

  bool IsValid() const { return month >= 1 && month <= 12 && year < 10000; }
};

/// True when the service's month is known and `today` (the device's date) lies in another month or year.
bool IsDeviceMonthWrong(const std::optional<ServerMonth>& serverMonth, base::DateTime today);

}  // namespace tessaly::net
