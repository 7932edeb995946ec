#include "preparation_event/sub_controllers/finish_tracker.h"

#include "base/guard.h"
#include "core/extensions/date_times.h"
#include "preparation_event/event/preparation_event.h"

namespace tessaly::preparation_event {

FinishTracker::~FinishTracker() {
  for (auto& [id, entry] : _checkerPerEvent) {
    if (const auto timers = Timers()) timers->StopTimer(entry.timer);
  }
}

void FinishTracker::Track(const std::shared_ptr<PreparationEvent>& event, std::uint64_t targetSec) {
  if (!event) return;
  const std::uint32_t eventId = event->EventId();
  Remove(eventId);
  if (_now() > targetSec) {
    _onElapsed(event);
    return;
  }
  Entry entry{event, nullptr};
  if (const auto timers = Timers()) {
    // A target not after now runs at once and gives no handle; the entry is then gone already.
    _checkerPerEvent[eventId] = entry;
    core::TimerHandle handle = timers->SetupTimer(
        core::FromUnixTimestamp(static_cast<std::uint32_t>(std::min<std::uint64_t>(targetSec, UINT32_MAX))),
        base::Guard(this, [this, eventId] { Elapsed(eventId); }));
    if (const auto found = _checkerPerEvent.find(eventId); found != _checkerPerEvent.end()) {
      if (handle) {
        found->second.timer = std::move(handle);
      } else {
        _checkerPerEvent.erase(found);
      }
    }
    return;
  }
  // Without the timer service the step is taken when the event is armed again after its time.
  _checkerPerEvent[eventId] = entry;
}

void FinishTracker::Remove(std::uint32_t eventId) {
  const auto found = _checkerPerEvent.find(eventId);
  if (found == _checkerPerEvent.end()) return;
  if (const auto timers = Timers(); timers && found->second.timer) {
    timers->StopTimer(found->second.timer);
  }
  _checkerPerEvent.erase(found);
}

void FinishTracker::Elapsed(std::uint32_t eventId) {
  const auto found = _checkerPerEvent.find(eventId);
  if (found == _checkerPerEvent.end()) return;
  const std::shared_ptr<PreparationEvent> event = found->second.event.lock();
  _checkerPerEvent.erase(found);
  if (event) _onElapsed(event);
}

}  // namespace tessaly::preparation_event
