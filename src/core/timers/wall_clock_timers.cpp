#include "core/timers/wall_clock_timers.h"

#include <algorithm>

#include "core/utils/persistent_component.h"
#include "core/utils/z_time.h"

namespace tessaly::core {

base::Ref<WallClockTimers> WallClockTimers::Instance() {
  return PersistentComponent<WallClockTimers>();
}

base::DateTime WallClockTimers::NowFor(base::DateTime target) {
  return target.Kind() == base::DateTimeKind::Utc ? ZTime::UtcNow() : ZTime::Now();
}

std::shared_ptr<TimerData> WallClockTimers::SetupTimer(base::DateTime targetTime, TimerKey key,
                                                       std::function<void()> callback) {
  for (const auto& timer : _timers) {
    if (timer->TargetTime == targetTime && timer->Key == key) return timer;
  }
  if (targetTime <= NowFor(targetTime)) {
    if (callback) callback();
    return nullptr;
  }
  auto timer = std::make_shared<TimerData>(TimerData{targetTime, std::move(key), std::move(callback), {}});
  _timers.push_back(timer);
  Arm(timer);
  return timer;
}

void WallClockTimers::StopTimer(const std::shared_ptr<TimerData>& timer) {
  if (!timer) return;
  timer->TimerRoutine.Stop();
  std::erase(_timers, timer);
}

void WallClockTimers::Arm(const std::shared_ptr<TimerData>& timer) {
  const double seconds = (timer->TargetTime - NowFor(timer->TargetTime)).TotalSeconds();
  timer->TimerRoutine = StartRoutine(Wait(timer, seconds));
}

engine::Routine WallClockTimers::Wait(std::weak_ptr<TimerData> timer, double seconds) {
  co_await engine::RealSeconds(seconds);
  if (const auto due = timer.lock()) Fire(due);
}

void WallClockTimers::Fire(const std::shared_ptr<TimerData>& timer) {
  // Out of the list before the callback runs, which may set up the same timer anew.
  std::erase(_timers, timer);
  if (timer->Callback) timer->Callback();
}

void WallClockTimers::OnApplicationFocus(bool /*isFocused*/) {
  // The due ones leave the list before any callback runs: a callback may add or stop timers.
  std::vector<std::shared_ptr<TimerData>> due;
  const std::vector<std::shared_ptr<TimerData>> timers = _timers;
  for (auto timer = timers.rbegin(); timer != timers.rend(); ++timer) {
    (*timer)->TimerRoutine.Stop();
    if ((*timer)->TargetTime <= NowFor((*timer)->TargetTime)) {
      std::erase(_timers, *timer);
      due.push_back(*timer);
    } else {
      Arm(*timer);
    }
  }
  for (const auto& timer : due) {
    if (timer->Callback) timer->Callback();
  }
}

}  // namespace tessaly::core
