#pragma once

#include <memory>

#include "tournaments/tournaments_controller.h"

namespace tessaly::tournaments {

/// The screens' side of the module, for `TournamentsController::Initialize`: the UI controller on the host's windows,
/// the trophies as awards, the deep links, and the texts and screens of every bundle that is installed. Each part takes
/// what it reaches from the services that the host gave the module.
TournamentsParts MakeTournamentsUiParts();

}  // namespace tessaly::tournaments
