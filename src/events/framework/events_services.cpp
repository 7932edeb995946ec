#include "events/framework/events_services.h"

#include "core/timers/wall_clock_timers.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::events {

base::Ref<core::WallClockTimers> EventsServices::Timers() const {
  return timers ? timers() : nullptr;
}

std::shared_ptr<presentation::LocalizationControllerBase> EventsServices::Localization() const {
  return localization ? localization() : nullptr;
}

}  // namespace tessaly::events
