/*
 * Keeps the started routines and resumes each when its wait is over. Start runs the first step at
 * once; later steps come from the two passes, one for end-of-frame waits and one for all others.
 * Stopping only marks a run, and DropEnded frees it once it is not executing.
 */
#include "engine/scene/routine_scheduler.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace tessaly::engine {

bool RoutineRun::CanGoOn() const {
  if (hasEnded || !host) return false;
  for (Routine::Frame frame = current; frame; frame = frame.promise().caller) {
    // A free function has no owner either, so `hasOwner` tells it from a member whose object is
    // gone.
    if (frame.promise().hasOwner && !frame.promise().owner) return false;
  }
  return true;
}

// The coroutine is freed later, by the scheduler: it may be executing, and its locals' destructors may do anything.
void RoutineRun::End() {
  hasEnded = true;
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
  const auto run = std::make_shared<RoutineRun>();
  run->current = routine._frame;
  run->current.promise().run = run.get();
  run->root.emplace(std::move(routine));
  run->host = &host;
  // Listed before its first step, so that a StopAll made during that step reaches it.
  _runs.push_back(run);
  Resume(*run);
  return RoutineHandle(run);
}

void RoutineScheduler::StopAll(const Component& host) {
  for (const auto& run : _runs) {
    if (run->host == &host) run->End();
  }
}

void RoutineScheduler::RunFrameWaits() {
  // A step may start routines and so grow `_runs`: the index survives a reallocation, and the
  // fixed count leaves the newcomers out.
  for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
    RoutineRun& run = *_runs[i];
    if (run.CanGoOn() && IsDue(run)) Resume(run);
  }
}

void RoutineScheduler::RunEndOfFrameWaits() {
  // Collected first, so a routine that waits for the end of the frame again during this pass is
  // not resumed twice.
  std::vector<RoutineRun*> due;
  for (const auto& run : _runs) {
    if (run->waitKind == Wait::Kind::EndOfFrame) due.push_back(run.get());
  }
  for (RoutineRun* run : due) Resume(*run);
  DropEnded();
}

void RoutineScheduler::DropEnded() {
  // Holds the runs until `_runs` is whole again, because destroying a coroutine's locals may start
  // or stop other routines.
  std::vector<std::shared_ptr<RoutineRun>> ended;
  std::erase_if(_runs, [&](const std::shared_ptr<RoutineRun>& run) {
    if (run->isExecuting || run->CanGoOn()) return false;
    ended.push_back(run);
    return true;
  });
}

bool RoutineScheduler::IsDue(RoutineRun& run) {
  // A wait made in frame 7 is due in frame 8 at the earliest, even Seconds(0).
  if (run.waitFrame == Time::FrameCount()) return false;
  switch (run.waitKind) {
    case Wait::Kind::NextFrame:
      return true;
    case Wait::Kind::EndOfFrame:
      return false;
    case Wait::Kind::ScaledTime:
      return Time::Scaled() >= run.deadline;
    case Wait::Kind::RealTime:
      return Time::Real() >= run.deadline;
    case Wait::Kind::Condition:
      break;
  }
  try {
    return run.condition();
  } catch (const std::exception& error) {
    Log::Exception(error);
    run.End();
    return false;
  }
}

void RoutineScheduler::Resume(RoutineRun& run) {
  if (!run.CanGoOn()) return;
  // A step may drop the last reference to the object that it is a member of.
  std::vector<std::shared_ptr<base::Object>> pins;
  // The owners of the whole chain are held, since an inner routine that finishes goes straight on
  // in its caller.
  for (Routine::Frame frame = run.current; frame; frame = frame.promise().caller) {
    if (frame.promise().hasOwner) pins.push_back(base::Pin(frame.promise().owner.Get()));
  }
  run.isExecuting = true;
  run.current.resume();
  run.isExecuting = false;
  if (!run.root->_frame.done()) return;
  run.End();
  // Rethrows what the root let escape, now that the run is marked as ended.
  RunLogged([&] { run.root->await_resume(); });
}

}  // namespace tessaly::engine
