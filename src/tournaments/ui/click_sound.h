#pragma once

namespace tessaly::tournaments {

class TournamentsController;

/// Asks the host for the click of a tournaments button; nothing without a module or a sounds adapter.
void RequestClickSound(const TournamentsController* root);
/// The same for the module's current root.
void RequestClickSound();

}  // namespace tessaly::tournaments
