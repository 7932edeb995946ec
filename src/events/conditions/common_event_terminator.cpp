/*
 * Computes when an event ends for good and notices it in one of three ways: at once in `Launch`,
 * by a timer, or when `ForceCheck` is called.
 */
#include "events/conditions/common_event_terminator.h"

#include <algorithm>
#include <limits>

#include "core/utils/z_time.h"
#include "events/framework/helpers/date_time_ext.h"

namespace tessaly::events {

std::uint32_t CommonEventTerminator::TerminationUnix(std::uint32_t finishDate, std::uint32_t terminateAfter) {
  // For example, 4294967290 plus 10 is capped at 4294967295, where 32-bit addition would give 4.
  const std::uint64_t sum = std::uint64_t{finishDate} + terminateAfter;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
}

bool CommonEventTerminator::Launch(std::uint32_t finishDate) {
  Stop();
  // `Stop` has just cleared `_unix`, so only a finish date of 0 matches; launching with the same
  // date again sets a new timer.
  if (finishDate == _unix) return false;
  _unix = finishDate;
  _finishDateTime = DateTimeExt::FromUnixTimestamp(TerminationUnix(finishDate, _terminateAfter));
  if (core::ZTime::Now() > _finishDateTime) {
    _isTerminated = true;
    return true;
  }
  if (const auto timers = _timers ? _timers() : nullptr) {
    _timerData = timers->SetupTimer(_finishDateTime, core::TimerCallback::Of(this, &CommonEventTerminator::OnElapsed));
  }
  return false;
}

void CommonEventTerminator::OnElapsed() {
  // Cleared before the callback, which may call `Launch` and store a new handle.
  _timerData = nullptr;
  _isTerminated = true;
  base::Invoke(_onTerminated);
}

bool CommonEventTerminator::ForceCheck() {
  if (core::ZTime::Now() <= _finishDateTime) return false;
  _isTerminated = true;
  return true;
}

void CommonEventTerminator::Stop() {
  _unix = 0;
  if (!_timerData) return;
  if (const auto timers = _timers ? _timers() : nullptr) timers->StopTimer(_timerData);
  _timerData = nullptr;
}

}  // namespace tessaly::events
