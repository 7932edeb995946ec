/*
 * Passes control between a routine, the routines it awaits and the scheduler. Awaiting a routine
 * makes it the run's current frame, and its end makes the caller current again; the frames of a
 * chain share one RoutineRun. Awaiting a Wait only notes in that run what to wait for, and control
 * returns to the scheduler.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"
#include "engine/scene/time.h"

namespace tessaly::engine {

bool RoutineHandle::IsRunning() const {
  const auto run = _run.lock();
  return run && run->CanGoOn();
}

void RoutineHandle::Stop() const {
  if (const auto run = _run.lock()) run->End();
}

Routine::~Routine() {
  if (_frame) _frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const noexcept {
  RoutineRun& run = *caller.promise().run;
  _frame.promise().run = &run;
  _frame.promise().caller = caller;
  run.current = _frame;
  // The no-op coroutine gives control back to the scheduler, so a stopped run does not enter the
  // inner routine.
  if (!run.CanGoOn()) return std::noop_coroutine();
  return _frame;
}

// An error in an awaited routine surfaces in its caller, at the `co_await`.
void Routine::await_resume() const {
  if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) const noexcept {
  const Frame caller = finished.promise().caller;
  // The root has no caller; the scheduler then finds its frame done.
  if (!caller) return std::noop_coroutine();
  RoutineRun& run = *finished.promise().run;
  run.current = caller;
  if (!run.CanGoOn()) return std::noop_coroutine();
  return caller;
}

Wait::Wait(Kind kind, double seconds, std::function<bool()> condition)
    : _kind(kind), _seconds(seconds), _condition(std::move(condition)) {}

void Wait::await_suspend(Routine::Frame frame) const {
  RoutineRun& run = *frame.promise().run;
  run.waitKind = _kind;
  run.waitFrame = Time::FrameCount();
  // Real time is read now, not at the frame's start, so RealSeconds(1) begun 0.2 s into a frame
  // still lasts at least a second.
  run.deadline = _seconds + (_kind == Kind::RealTime ? Time::SinceStartup() : Time::Scaled());
  run.condition = _condition;
}

Wait NextFrame() {
  return Wait(Wait::Kind::NextFrame);
}

Wait EndOfFrame() {
  return Wait(Wait::Kind::EndOfFrame);
}

Wait Seconds(double seconds) {
  return Wait(Wait::Kind::ScaledTime, seconds);
}

Wait RealSeconds(double seconds) {
  return Wait(Wait::Kind::RealTime, seconds);
}

Wait Until(std::function<bool()> condition) {
  return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

// An empty or ended handle makes the condition true at once, so the awaiting routine does not
// pause.
Wait operator co_await(const RoutineHandle& routine) {
  return Until([routine] { return !routine.IsRunning(); });
}

}  // namespace tessaly::engine
