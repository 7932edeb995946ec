/*
 * Starts, stops and delays routines only while their host ref is set, and otherwise hands back an
 * empty handle. `DoAfterFrame` is `DoAfterFrames` with a count of 1 and a guard around the
 * callback.
 */
#include "ui/routine_utils.h"

#include "base/errors.h"
#include "core/extensions/delays.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"

namespace tessaly::ui {

engine::RoutineHandle RoutineUtils::SafeStartRoutine(const base::Ref<engine::Component>& host,
                                                     engine::Routine routine) {
  return host ? host->StartRoutine(std::move(routine)) : engine::RoutineHandle();
}

void RoutineUtils::SafeStopRoutine(const base::Ref<engine::Component>& host, const engine::RoutineHandle& routine) {
  if (host) routine.Stop();
}

engine::RoutineHandle RoutineUtils::DoAfterFrames(const base::Ref<engine::Component>& host, int framesCount,
                                                  base::Action completed) {
  // With no host, `completed` is dropped and never runs.
  return host ? core::DelayFrames(*host, std::move(completed), framesCount) : engine::RoutineHandle();
}

engine::RoutineHandle RoutineUtils::DoAfterFrame(const base::Ref<engine::Component>& host, base::Action completed,
                                                 std::source_location invoker) {
  return DoAfterFrames(host, 1, [host, completed = std::move(completed), invoker] {
    // Only `std::exception` and its descendants end here as a warning under the host's node name;
    // anything else thrown passes through.
    try {
      base::Invoke(completed);
    } catch (const std::exception& error) {
      engine::Log::Warning(host->GetNode().Name() + ": " + base::DescribeError(error), invoker);
    }
  });
}

}  // namespace tessaly::ui
