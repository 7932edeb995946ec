#pragma once

#include "preparation_event/ui/screen/event_preparation_screen_helper.h"

namespace tessaly::preparation_event {

class PreparationEvent;

/// What the screen's helpers read of a live event, as it stands now. The segment belongs to the event's accepted
/// balance: the result is good until the balance is replaced, so take it anew for each use.
EventPreparationProgress ProgressOf(PreparationEvent& event);

}  // namespace tessaly::preparation_event
