#pragma once

#include <memory>

#include "preparation_event/event/preparation_services.h"

namespace tessaly::preparation_event {
class EventPreparationController;
}

namespace tessaly::shell {

struct EventPreparationSettingsData;

/// The shell's side of the preparation event: what the game gives it and the type controller built with that, for
/// the events facade to hand to the framework. The controller's `Instance` is the shell's and its test drivers' way to
/// it; the event type's own parts are given what they need.
namespace event_preparation {

/// The game's part of the event's services: the device's wall clock, the wall-clock timers, the host of routines that
/// outlive a screen, and the texts. The services are asked for at each use, as the scene that holds them may change.
preparation_event::PreparationServices GameServices();

/// The type controller, with this game's adapter, the project's app, remote configuration and local storage, the
/// settings of the feature config, and `GameServices`.
std::shared_ptr<preparation_event::EventPreparationController> CreateController(EventPreparationSettingsData settings);

}  // namespace event_preparation

}  // namespace tessaly::shell
