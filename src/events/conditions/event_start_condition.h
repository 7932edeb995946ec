#pragma once

#include <cstdint>
#include <string>

#include "base/date_time.h"
#include "base/event.h"
#include "base/object.h"

namespace tessaly::events {

/// One start condition of an event. Subscribe to `Reached`, then `Start`; a condition already met raises `Reached`
/// inside `Start`. It waits on a timer or a notification, never by polling. New, waiting, then met or aborted for
/// good: an aborted condition cannot start again, so a new wait needs new objects.
class IEventStartCondition {
 public:
  virtual ~IEventStartCondition() = default;

  base::Event<> Reached;

  virtual bool IsStarted() const = 0;
  virtual bool IsReached() const = 0;
  virtual void Start() = 0;
  virtual void Abort() = 0;
  /// A date to show, once started; false with the zero date-time otherwise.
  virtual bool TryGetStartDate(base::DateTime& date) const = 0;
};

class EventStartConditionBase : public base::Object, public IEventStartCondition {
 public:
  bool IsStarted() const override { return _isStarted; }
  bool IsReached() const override { return _isReached; }
  void Start() override;
  void Abort() override;
  bool TryGetStartDate(base::DateTime& date) const override;

  std::uint32_t EventType() const { return _eventType; }
  std::uint32_t EventId() const { return _eventId; }
  /// For diagnostics: "ev_type: 101, ev_id: 7".
  const std::string& EventInfo() const { return _eventInfo; }

 protected:
  EventStartConditionBase();
  EventStartConditionBase(std::uint32_t eventType, std::uint32_t eventId);

  virtual void OnStart() = 0;
  virtual void OnAbort() = 0;
  /// Releases whatever the condition waited on.
  virtual void OnReachedCustomLogic() = 0;
  /// Marks the condition met, releases its wait and raises `Reached`.
  void OnReached();

 private:
  bool _isStarted = false;
  bool _isReached = false;
  std::uint32_t _eventType = 0;
  std::uint32_t _eventId = 0;
  std::string _eventInfo;
};

}  // namespace tessaly::events
