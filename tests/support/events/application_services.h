#pragma once

#include "events/framework/events_services.h"

namespace tessaly::test {

/// The framework's services over the running application's timers and texts, as the shell's facade fills them.
events::EventsServices ApplicationEventsServices();

}  // namespace tessaly::test
