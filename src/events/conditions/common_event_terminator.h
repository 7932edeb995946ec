#pragma once

#include <cstdint>

#include "base/date_time.h"
#include "base/guard.h"
#include "base/object.h"
#include "events/processing/timers/events_timer_behaviour.h"

namespace tessaly::events {

/// Ends an event a fixed number of seconds after its finish date, on the wall clock, through the events timer service.
/// Unix seconds are read as a local wall-clock time, as the framework's event times are.
class CommonEventTerminator final : public base::Object {
 public:
  /// Waits on the timers of `timers`, which the event type has from the framework's services.
  CommonEventTerminator(std::uint32_t terminateAfter, TimersSource timers)
      : _terminateAfter(terminateAfter), _timers(std::move(timers)) {}
  ~CommonEventTerminator() override { Stop(); }

  /// Called when the timer fires, never at `Launch` or `ForceCheck`.
  void Initialize(base::Action onTerminated) { _onTerminated = std::move(onTerminated); }

  /// True when the event is already over. A finish date of 0 stops the timer and arms nothing.
  bool Launch(std::uint32_t finishDate);
  /// True when the clock is past the termination instant.
  bool ForceCheck();
  /// `IsTerminated` stays as it is.
  void Stop();
  bool IsTerminated() const { return _isTerminated; }
  /// The finish date plus the delay, in 64 bits and capped at the largest 32-bit value: a finish date near the end of
  /// the 32-bit range must not wrap round to a past instant.
  static std::uint32_t TerminationUnix(std::uint32_t finishDate, std::uint32_t terminateAfter);

 private:
  void OnElapsed();

  std::uint32_t _terminateAfter;
  TimersSource _timers;
  bool _isTerminated = false;
  base::DateTime _finishDateTime;
  std::uint32_t _unix = 0;
  core::TimerHandle _timerData;
  base::Action _onTerminated;
};

}  // namespace tessaly::events
