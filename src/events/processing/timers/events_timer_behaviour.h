#pragma once

#include <functional>

#include "core/timers/wall_clock_timers.h"
#include "platform/app/app_controller.h"

namespace tessaly::events {

/// The framework's wall-clock timers are the timed features' one service.
using EventsTimerBehaviour = core::WallClockTimers;
using TimerData = core::TimerData;
using TimerHandle = core::TimerHandle;
/// Where the timers are found: they are made at their first use, so their users ask each time.
using TimersSource = std::function<base::Ref<EventsTimerBehaviour>()>;

/// Due timers are checked again when a session starts or merges; the app controller's other states change nothing.
inline void EventsTimersOnSessionStateChanged(platform::ZorSessionState state,
                                              const base::Ref<EventsTimerBehaviour>& timers) {
  if (state != platform::ZorSessionState::started && state != platform::ZorSessionState::merged) return;
  if (timers) timers->UpdateAllTimers();
}

}  // namespace tessaly::events
