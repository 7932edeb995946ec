/*
 * Converts between the engine clock's wall time and `base::DateTime` by counting ticks from the
 * Unix epoch.
 */
#include "engine/device/wall_clock.h"

#include "base/errors.h"
#include "engine/scene/application.h"

namespace tessaly::engine::WallClock {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, base::TimeSpan::kTicksPerSecond>>;

}  // namespace

base::DateTime UtcNow() {
  // Tools that run no application still read the time.
  const Clock::WallTime now =
      Application::Exists() ? Application::Current().GetClock().Wall() : std::chrono::system_clock::now();
  // Rounds down to a whole tick, also before 1970, where a plain cast would round towards the
  // epoch.
  return base::DateTime::UnixEpoch().AddTicks(std::chrono::floor<Ticks>(now.time_since_epoch()).count());
}

base::DateTime Now() {
  return UtcNow().ToLocalTime();
}

Clock::WallTime ToWallTime(base::DateTime time) {
  // Checked on the year as given, before the conversion to UTC.
  if (time.Year() < 1970 || time.Year() > 2199) {
    throw base::ArgumentOutOfRangeError("the clock runs from 1970 to 2199");
  }
  return Clock::WallTime(Ticks((time.ToUniversalTime() - base::DateTime::UnixEpoch()).Ticks()));
}

}  // namespace tessaly::engine::WallClock
