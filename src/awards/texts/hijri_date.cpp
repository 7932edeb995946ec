#include "awards/texts/hijri_date.h"

#include <cstdint>

namespace tessaly::awards {
namespace {

constexpr std::int64_t kMillisecondsADay = 86'400'000;
/// Julian day numbers: 1 January 1970, and Thursday 15 July 622 (Julian), the tabular calendar's astronomical epoch.
constexpr std::int64_t kUnixEpochDay = 2'440'588;
constexpr std::int64_t kHijriEpochDay = 1'948'439;

constexpr std::int64_t FloorDivide(std::int64_t number, std::int64_t divisor) {
  return number / divisor - (number % divisor != 0 && (number < 0) != (divisor < 0) ? 1 : 0);
}

/// Days from the epoch to the first of the year: 354 a year, and 11 leap days in every 30 years.
constexpr std::int64_t YearStart(std::int64_t year) {
  return (year - 1) * 354 + FloorDivide(3 + 11 * year, 30);
}

/// Months of 30 and 29 days in turn, `month` counted from 0.
constexpr std::int64_t MonthStart(std::int64_t year, std::int64_t month) {
  return YearStart(year) + (59 * month + 1) / 2;
}

}  // namespace

// The arithmetic alone: ICU's calendar of the same rule would bring in its calendar data and time zones, about a
// megabyte of pages, for three numbers.
CalendarDay ToHijri(base::DateTime date) {
  const std::int64_t milliseconds = date.WithKind(base::DateTimeKind::Utc).ToUnixMilliseconds();
  const std::int64_t days = FloorDivide(milliseconds, kMillisecondsADay) + kUnixEpochDay - kHijriEpochDay;
  const std::int64_t year = FloorDivide(30 * days + 10'646, 10'631);
  std::int64_t month = 0;
  while (month < 11 && MonthStart(year, month + 1) <= days) ++month;
  const std::int64_t day = days - MonthStart(year, month) + 1;
  return {static_cast<int>(day), static_cast<int>(month) + 1, static_cast<int>(year)};
}

}  // namespace tessaly::awards
