#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "base/object.h"
#include "core/timers/wall_clock_timers.h"

namespace tessaly::preparation_event {

class PreparationEvent;

/// One wall-clock timer per event: the processor keeps three, for the finish time, the auto-finish time and the end
/// of the VIP extra time. Arming again replaces the event's timer; a target that is already past runs the step at
/// once, inside the call.
class FinishTracker final : public base::Object {
 public:
  using Step = std::function<void(const std::shared_ptr<PreparationEvent>&)>;

  /// `now` reads the local wall clock in seconds; `timers` gives the wall-clock timer service, or null.
  FinishTracker(std::function<std::uint32_t()> now, std::function<base::Ref<core::WallClockTimers>()> timers,
                Step onElapsed)
      : _now(std::move(now)), _timers(std::move(timers)), _onElapsed(std::move(onElapsed)) {}
  ~FinishTracker();

  void Track(const std::shared_ptr<PreparationEvent>& event, std::uint64_t targetSec);
  void Remove(std::uint32_t eventId);
  bool IsTracking(std::uint32_t eventId) const { return _checkerPerEvent.contains(eventId); }

 private:
  void Elapsed(std::uint32_t eventId);
  base::Ref<core::WallClockTimers> Timers() const { return _timers ? _timers() : nullptr; }

  struct Entry {
    std::weak_ptr<PreparationEvent> event;
    core::TimerHandle timer;
  };

  std::function<std::uint32_t()> _now;
  std::function<base::Ref<core::WallClockTimers>()> _timers;
  Step _onElapsed;
  std::map<std::uint32_t, Entry> _checkerPerEvent;
};

}  // namespace tessaly::preparation_event
