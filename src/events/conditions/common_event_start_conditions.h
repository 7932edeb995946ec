#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "base/object.h"

namespace tessaly::events {

class IEventStartCondition;

/// All of an event's start conditions as one: started together, `Reached` once every one of them is met (at once for
/// an empty set), abortable, restartable with a new list, and telling the earliest start date any member names.
class CommonEventStartConditions final : public base::Object {
 public:
  static constexpr std::string_view _tag = "[condition][common]";
  using Conditions = std::vector<std::shared_ptr<IEventStartCondition>>;

  /// Every time all members are met; a later report of a member raises it again.
  base::Event<> Reached;

  explicit CommonEventStartConditions(Conditions conditions);
  CommonEventStartConditions(Conditions conditions, std::uint32_t eventTypeId, std::uint32_t eventId);
  ~CommonEventStartConditions() override;

  bool IsStarted() const { return _isStarted; }
  bool IsReached() const { return _isReached; }

  /// Once.
  void Start();
  /// Only while started, not reached and not empty; the set stays started.
  void Abort();
  /// Nothing on a reached set. Otherwise aborts, takes the new list and starts afresh.
  void Restart(Conditions conditions);
  /// The earliest date a member gives (the first of equal ones); none when not started, empty, or no member has one.
  std::optional<base::DateTime> TryGetStartDate() const;

 private:
  void OnOneReached();
  void Unsubscribe();

  std::string _eventTypeId = "unknown";
  std::string _eventId = "unknown";
  Conditions _conditions;
  bool _isEmpty = true;
  bool _isStarted = false;
  bool _isReached = false;
};

}  // namespace tessaly::events
