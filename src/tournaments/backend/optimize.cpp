#include "tournaments/backend/optimize.h"

#include <algorithm>

#include "core/utils/z_time.h"

namespace tessaly::tournaments {

base::DateTime Optimize::ConvertFromUnixTimestamp(std::int64_t seconds) {
  // A day inside either end, so that the shift to local time stays inside too.
  static const std::int64_t first = base::DateTime::MinValue().ToUnixSeconds() + 86400;
  static const std::int64_t last = base::DateTime::MaxValue().ToUnixSeconds() - 86400;
  return base::DateTime::FromUnixSeconds(std::clamp(seconds, first, last)).ToLocalTime();
}

base::TimeSpan Optimize::GetTimeZoneOffset() {
  const base::DateTime utc = core::ZTime::UtcNow();
  return utc.ToLocalTime() - utc;
}

}  // namespace tessaly::tournaments
