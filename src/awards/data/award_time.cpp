/*
 * Converts between dates and Unix seconds through ticks, and measures elapsed time.
 */
#include "awards/data/award_time.h"

#include "base/numbers.h"
#include "core/utils/z_time.h"

namespace tessaly::awards {

using base::DateTime;
using base::TimeSpan;

std::uint64_t ToUnixTime(DateTime dateTime) {
  return static_cast<std::uint64_t>((dateTime - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond);
}

DateTime ToDateTimeFromUnix(std::uint64_t seconds) {
  const DateTime epoch = DateTime::UnixEpoch();
  // Tested before the signed multiplication, which could overflow. One second before 1970 was
  // stored as 2^64 - 1, so it also ends here.
  if (seconds > ToUnixTime(DateTime::MaxValue())) return epoch;
  return epoch.AddTicks(static_cast<std::int64_t>(seconds) * TimeSpan::kTicksPerSecond);
}

int GetTime1s(DateTime start) {
  // Clamped to the range of int; a `start` in the future gives a negative count.
  return base::SaturatingCast<int>((core::ZTime::Now() - start).TotalSeconds());
}

}  // namespace tessaly::awards
