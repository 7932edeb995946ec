/*
 * Holds the started and reached flags for conditions, and leaves the actual waiting to the hooks
 * of subclasses.
 */
#include "events/conditions/event_start_condition.h"

#include <fmt/format.h>

namespace tessaly::events {

EventStartConditionBase::EventStartConditionBase() : _eventInfo("ev_type: undefined, ev_id: unknown") {}

EventStartConditionBase::EventStartConditionBase(std::uint32_t eventType, std::uint32_t eventId)
    : _eventType(eventType), _eventId(eventId), _eventInfo(fmt::format("ev_type: {}, ev_id: {}", eventType, eventId)) {}

void EventStartConditionBase::Start() {
  if (_isStarted) return;
  // Set before `OnStart`, which may reach the condition at once.
  _isStarted = true;
  OnStart();
}

void EventStartConditionBase::Abort() {
  if (_isStarted && !_isReached) OnAbort();
}

bool EventStartConditionBase::TryGetStartDate(base::DateTime& date) const {
  date = {};
  return false;
}

void EventStartConditionBase::OnReached() {
  // A handler of `Reached` may drop the last reference to this condition.
  const auto pin = base::Pin(this);
  // Set before `Reached` is raised, because `CommonEventStartConditions` asks `IsReached` inside
  // its handler.
  _isReached = true;
  OnReachedCustomLogic();
  Reached.Raise();
}

}  // namespace tessaly::events
