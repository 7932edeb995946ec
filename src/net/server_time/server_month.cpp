/*
 * Compares the device's month and year with the service's, and takes an unknown service month as
 * no sign of a wrong date.
 */
#include "net/server_time/server_month.h"

namespace tessaly::net {

bool IsDeviceMonthWrong(const std::optional<ServerMonth>& serverMonth, base::DateTime today) {
  if (!serverMonth) return false;
  return today.Month() != serverMonth->month || today.Year() != serverMonth->year;
}

}  // namespace tessaly::net
