/*
 * Sums the wall-clock time between the ticks of a looping tween, where each tick is the start of
 * the next span.
 */
#include "shell/modes/timer.h"

#include <algorithm>
#include <utility>

#include "base/errors.h"
#include "core/utils/z_time.h"

namespace tessaly::shell {

Timer::Timer(float tickPeriod) : _tickPeriod(tickPeriod) {
  if (tickPeriod <= 0) throw base::ArgumentError("Tick period must be greater than 0");
}

void Timer::Start() {
  if (_tween) return;
  _lastTime = core::ZTime::UtcNow();
  _tween = engine::Sequence(this).Wait(_tickPeriod).Call([this] { OnTick(); }).Looped(engine::Tween::kForever);
}

void Timer::Pause() {
  if (!_tween) return;
  _tween.Kill();
  // The last tick adds the part of a period that has already passed: with a period of 1, a pause
  // at 2.4 seconds still counts the 0.4.
  OnTick();
}

void Timer::Reset() {
  Pause();
  // Cleared after the pause, whose tick adds to the time.
  _time = 0;
}

void Timer::OnTick() {
  const base::DateTime now = core::ZTime::UtcNow();
  // A clock that was set back takes no play time away.
  _time += static_cast<float>(std::max(0.0, (now - std::exchange(_lastTime, now)).TotalSeconds()));
  Tick.Raise(_time);
}

}  // namespace tessaly::shell
