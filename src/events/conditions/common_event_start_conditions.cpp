/*
 * Joins several start conditions into one. `Start` subscribes to the members and starts them, and
 * each report makes `OnOneReached` check the whole list again. `Restart` swaps the list while the
 * set is not yet reached, and must detach from the old members first.
 */
#include "events/conditions/common_event_start_conditions.h"

#include <algorithm>

#include "events/conditions/event_start_condition.h"

namespace tessaly::events {

CommonEventStartConditions::CommonEventStartConditions(Conditions conditions)
    : _conditions(std::move(conditions)), _isEmpty(_conditions.empty()) {}

CommonEventStartConditions::CommonEventStartConditions(Conditions conditions, std::uint32_t eventTypeId,
                                                       std::uint32_t eventId)
    : _eventTypeId(std::to_string(eventTypeId)),
      _eventId(std::to_string(eventId)),
      _conditions(std::move(conditions)),
      _isEmpty(_conditions.empty()) {}

CommonEventStartConditions::~CommonEventStartConditions() {
  // Members are shared and may outlive this set, so they must not keep a handler that points to
  // it.
  Unsubscribe();
}

void CommonEventStartConditions::Start() {
  if (_isStarted) return;
  _isStarted = true;
  if (_isEmpty) {
    _isReached = true;
    Reached.Raise();
    return;
  }
  // A member already met reports inside its own `Start`, so each listens before it starts.
  const Conditions members = _conditions;
  for (const auto& condition : members) {
    if (!condition) continue;
    condition->Reached.Subscribe(this, &CommonEventStartConditions::OnOneReached);
    condition->Start();
  }
}

void CommonEventStartConditions::OnOneReached() {
  // Asks every member instead of counting reports, so a member that reports twice is not counted
  // twice. Null entries count as met. A member must set its reached flag before it raises
  // `Reached`, or this check misses it.
  const bool all =
      std::ranges::all_of(_conditions, [](const auto& condition) { return !condition || condition->IsReached(); });
  if (!all) return;
  _isReached = true;
  Reached.Raise();
}

void CommonEventStartConditions::Abort() {
  if (!_isStarted || _isReached || _isEmpty) return;
  for (const auto& condition : _conditions) {
    if (!condition) continue;
    // Detached before it is aborted, so nothing it raises while aborting reaches this set.
    condition->Reached.Unsubscribe(this, &CommonEventStartConditions::OnOneReached);
    condition->Abort();
  }
}

void CommonEventStartConditions::Restart(Conditions conditions) {
  if (_isReached) return;
  Abort();
  // `Abort` returns early on a set that is not started, so the old members are detached here in
  // any case, before the list is lost.
  Unsubscribe();
  _conditions = std::move(conditions);
  _isEmpty = _conditions.empty();
  // `Start` returns at once while this flag is set.
  _isStarted = false;
  _isReached = false;
  Start();
}

std::optional<base::DateTime> CommonEventStartConditions::TryGetStartDate() const {
  if (!_isStarted || _isEmpty) return std::nullopt;
  std::optional<base::DateTime> earliest;
  for (const auto& condition : _conditions) {
    base::DateTime date;
    if (!condition || !condition->TryGetStartDate(date)) continue;
    if (!earliest || date < *earliest) earliest = date;
  }
  return earliest;
}

void CommonEventStartConditions::Unsubscribe() {
  for (const auto& condition : _conditions) {
    if (condition) condition->Reached.Unsubscribe(this, &CommonEventStartConditions::OnOneReached);
  }
}

}  // namespace tessaly::events
