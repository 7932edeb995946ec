#pragma once

#include "base/date_time.h"
#include "base/event.h"
#include "base/object.h"
#include "engine/tween/tween.h"

namespace tessaly::shell {

/// Adds up play time by the wall clock, so that slow frames lose none of it.
class Timer final : public base::Object {
 public:
  /// Raised with `Time` once a period, and at a pause.
  base::Event<float> Tick;

  /// In seconds. Throws `base::ArgumentError` unless it is above 0.
  explicit Timer(float tickPeriod);

  float TickPeriod() const { return _tickPeriod; }
  float Time() const { return _time; }
  void SetTime(float seconds) { _time = seconds; }

  /// Does nothing while running.
  void Start();
  void Pause();
  void Reset();

 private:
  void OnTick();

  float _tickPeriod;
  float _time = 0;
  engine::Tween _tween;
  base::DateTime _lastTime;
};

}  // namespace tessaly::shell
