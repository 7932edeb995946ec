/*
 * Runs callbacks at wall-clock times. Each pending timer is kept in a list with a routine that
 * waits out its remaining seconds; a re-check pass stops that routine, then either runs the
 * callback or starts a new wait. The pass works through a copy of the list, so callbacks can
 * change the list meanwhile.
 */
#include "core/timers/wall_clock_timers.h"

#include <algorithm>

#include "core/utils/persistent_component.h"
#include "core/utils/z_time.h"
#include "engine/scene/node.h"

namespace tessaly::core {

base::Ref<WallClockTimers> WallClockTimers::Instance() {
  return PersistentComponent<WallClockTimers>();
}

void WallClockTimers::OnCreate() {
  // One service only: a second one would fire each timer twice.
  const base::Ref<WallClockTimers>& existing = ExistingComponent<WallClockTimers>();
  if (existing && existing.Get() != this) Destroy();
}

TimerHandle WallClockTimers::SetupTimer(base::DateTime targetTime, TimerCallback callback) {
  // Searched before the due check, so a pending timer that is already due is returned without
  // running its callback here.
  const auto same = std::find_if(_timers.begin(), _timers.end(), [&](const TimerHandle& timer) {
    return timer->TargetTime == targetTime && timer->Callback.IsSameAs(callback);
  });
  if (same != _timers.end()) return *same;
  if (targetTime <= ZTime::Now()) {
    base::Invoke(callback.action);
    // StopTimer ignores this null, so a caller can pass the result back untested.
    return nullptr;
  }
  auto timer = std::make_shared<TimerData>();
  timer->TargetTime = targetTime;
  timer->Callback = std::move(callback);
  StartWait(timer);
  _timers.push_back(timer);
  return timer;
}

void WallClockTimers::StopTimer(const TimerHandle& data) {
  if (!data) return;
  Remove(_timers, data);
  // Otherwise a timer stopped by a callback would still run from the pass's copy.
  if (_isUpdating) Remove(_updateTimers, data);
  data->TimerRoutine.Stop();
}

void WallClockTimers::UpdateAllTimers() {
  const base::DateTime now = ZTime::Now();
  _isUpdating = true;
  _updateTimers = _timers;
  while (!_updateTimers.empty()) {
    // Copied, not referenced, since the erase destroys the front element.
    const TimerHandle timer = _updateTimers.front();
    _updateTimers.erase(_updateTimers.begin());
    if (!timer) continue;
    // Ends the old wait first, so that a timer waiting anew does not have two.
    timer->TimerRoutine.Stop();
    if (now >= timer->TargetTime) {
      // Removed before the call, so the callback no longer finds this timer pending.
      Remove(_timers, timer);
      base::Invoke(timer->Callback.action);
    } else {
      StartWait(timer);
    }
  }
  _isUpdating = false;
}

void WallClockTimers::OnApplicationFocus(bool /*isFocused*/) {
  UpdateAllTimers();
}

void WallClockTimers::StartWait(const TimerHandle& timer) {
  // The delay is taken once; a clock that moves later is caught by the next re-check pass.
  const double seconds = (timer->TargetTime - ZTime::Now()).TotalSeconds();
  timer->TimerRoutine = StartRoutine(Wait(timer, seconds));
}

// The handle is taken by value, which keeps the timer alive throughout the wait.
engine::Routine WallClockTimers::Wait(TimerHandle timer, double seconds) {
  co_await engine::RealSeconds(seconds);
  base::Invoke(timer->Callback.action);
  Remove(_timers, timer);
}

void WallClockTimers::Remove(std::vector<TimerHandle>& timers, const TimerHandle& timer) {
  std::erase(timers, timer);
}

}  // namespace tessaly::core
