#pragma once

#include <source_location>

#include "base/guard.h"
#include "engine/scene/component.h"

/// Routines on a host that may be gone. Nothing starts on a missing, dead or inactive one.
namespace tessaly::ui::RoutineUtils {

engine::RoutineHandle SafeStartRoutine(const base::Ref<engine::Component>& host, engine::Routine routine);
void SafeStopRoutine(const base::Ref<engine::Component>& host, const engine::RoutineHandle& routine);

/// After the end of a frame has passed `framesCount` times; at once for 0 or less.
engine::RoutineHandle DoAfterFrames(const base::Ref<engine::Component>& host, int framesCount, base::Action completed);

/// At the end of this frame. A failure of `completed` is noted, with the caller's place, and goes no further.
engine::RoutineHandle DoAfterFrame(const base::Ref<engine::Component>& host, base::Action completed,
                                   std::source_location invoker = std::source_location::current());

}  // namespace tessaly::ui::RoutineUtils
