/*
 * Forwards both readings, local time and UTC, to the engine's wall clock.
 */
#include "core/utils/z_time.h"

#include "engine/device/wall_clock.h"

namespace tessaly::core {

base::DateTime ZTime::Now() {
  return engine::WallClock::Now();
}

base::DateTime ZTime::UtcNow() {
  return engine::WallClock::UtcNow();
}

}  // namespace tessaly::core
