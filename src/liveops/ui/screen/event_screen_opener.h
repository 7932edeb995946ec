#pragma once

namespace tessaly::liveops {

class LiveOpsController;

/// Lets the controller open the current event's screen: the map or the postcards, by its kind. The screen's window
/// comes from the event's resource pack.
void InstallEventScreenOpener(LiveOpsController& controller);

}  // namespace tessaly::liveops
