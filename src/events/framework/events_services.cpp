#include "events/framework/events_services.h"

#include "core/timers/wall_clock_timers.h"

namespace tessaly::events {

base::Ref<core::WallClockTimers> EventsServices::Timers() const {
  return timers ? timers() : nullptr;
}

}  // namespace tessaly::events
