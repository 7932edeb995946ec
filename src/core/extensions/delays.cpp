/*
 * Runs actions later through two coroutines, one counting seconds and one counting frames. The
 * public functions differ in the shortest wait they pass: the next frame without arguments, the
 * end of this one with them.
 */
#include "core/extensions/delays.h"

#include <cmath>

namespace tessaly::core {

namespace {

constexpr float kNoDelay = 0.001f;

engine::Routine RunAfterDelay(base::Action action, float delay, bool isRealTime, engine::Wait (*shortestWait)()) {
  // The absolute value matters: -0.0005 still waits briefly, while -1 matches neither branch and
  // runs at once.
  if (std::abs(delay) < kNoDelay) {
    co_await shortestWait();
  } else if (delay > 0) {
    const engine::Wait wait = isRealTime ? engine::RealSeconds(delay) : engine::Seconds(delay);
    co_await wait;
  }
  if (action) action();
}

// The action is taken by value because the coroutine outlives the call that started it.
engine::Routine RunAfterFrames(base::Action action, int frames) {
  // A count of zero or less skips the loop, so nothing is awaited.
  for (int frame = 0; frame < frames; ++frame) co_await engine::EndOfFrame();
  if (action) action();
}

}  // namespace

engine::RoutineHandle InvokeAction(engine::Component& host, base::Action action, float delay, bool isRealTime) {
  return host.StartRoutine(RunAfterDelay(std::move(action), delay, isRealTime, &engine::NextFrame));
}

engine::RoutineHandle detail::InvokeWithArguments(engine::Component& host, base::Action action, float delay,
                                                  bool isRealTime) {
  return host.StartRoutine(RunAfterDelay(std::move(action), delay, isRealTime, &engine::EndOfFrame));
}

engine::RoutineHandle DelayFrames(engine::Component& host, base::Action action, int frames) {
  return host.StartRoutine(RunAfterFrames(std::move(action), frames));
}

}  // namespace tessaly::core
