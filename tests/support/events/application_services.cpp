/*
 * Fills the services with functions that look up the timers and texts when they are called, not
 * when the record is made.
 */
#include "support/events/application_services.h"

#include "core/timers/wall_clock_timers.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::test {

events::EventsServices ApplicationEventsServices() {
  return {
      .timers = [] { return core::WallClockTimers::Instance(); },
      .localization = [] { return presentation::LocalizationControllerBase::Instance(); },
  };
}

}  // namespace tessaly::test
