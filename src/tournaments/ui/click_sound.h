#pragma once

#include "tournaments/tournaments_services.h"

namespace tessaly::tournaments {

class TournamentsController;

/// Asks the host for the click of a tournaments button; nothing without a module or a sounds adapter.
void RequestClickSound(const TournamentsController* root);
/// The same for the module of `services`; nothing without them.
void RequestClickSound(const TournamentsServicesPtr& services);

}  // namespace tessaly::tournaments
