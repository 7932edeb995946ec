#pragma once

#include "ui/transitions/window_transition.h"

namespace tessaly::preparation_event {

/// How the event's screens go back without an animation: the windows swap at once.
using EventPreparationEmptyTransition = ui::EmptyTransition;

}  // namespace tessaly::preparation_event
