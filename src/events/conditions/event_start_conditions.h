#pragma once

#include <cstdint>
#include <memory>

#include "events/conditions/event_start_condition.h"
#include "events/processing/timers/events_timer_behaviour.h"

namespace tessaly::platform {
class IZorAppController;
}

namespace tessaly::events {

class IEventsAdapterLevels;
class IEventsAdapterTutorial;

/// A condition met at a wall-clock date-time: at once when it has passed (inclusive), otherwise by a timer.
class EventStartConditionDateBase : public EventStartConditionBase {
 public:
  /// True with the required date-time once started.
  bool TryGetStartDate(base::DateTime& date) const override;

 protected:
  explicit EventStartConditionDateBase(TimersSource timers) : _timers(std::move(timers)) {}
  EventStartConditionDateBase(TimersSource timers, std::uint32_t eventType, std::uint32_t eventId)
      : EventStartConditionBase(eventType, eventId), _timers(std::move(timers)) {}

  /// The date-time this kind waits for, computed at `Start`.
  virtual base::DateTime RequiredDateTime() const = 0;

  void OnStart() override;
  void OnAbort() override { StopTimer(); }
  void OnReachedCustomLogic() override { StopTimer(); }

  base::DateTime _requiredDateTime;

 private:
  void OnTimer() { OnReached(); }
  void StopTimer();

  TimersSource _timers;
  TimerHandle _timerData;
};

/// A date condition on an instant that the event's data gives in Unix seconds; its kinds read that instant differently.
/// Abstract, so its constructors may be public for the kinds to take as theirs.
class EventStartConditionDateValue : public EventStartConditionDateBase {
 public:
  EventStartConditionDateValue(std::uint32_t dateTime, TimersSource timers)
      : EventStartConditionDateBase(std::move(timers)), _dateTimeUnix(dateTime) {}
  EventStartConditionDateValue(std::uint32_t dateTime, TimersSource timers, std::uint32_t eventType,
                               std::uint32_t eventId)
      : EventStartConditionDateBase(std::move(timers), eventType, eventId), _dateTimeUnix(dateTime) {}

 protected:
  std::uint32_t _dateTimeUnix;
};

/// The value's UTC clock reading used as a local wall-clock time: 10:00 UTC starts at 10:00 local in every zone.
class EventStartConditionDateLocal final : public EventStartConditionDateValue {
 public:
  using EventStartConditionDateValue::EventStartConditionDateValue;

 protected:
  base::DateTime RequiredDateTime() const override;
};

/// The local wall-clock time of an instant, with the device's offset from UTC taken once, at `Start`.
class EventStartConditionDateUtc final : public EventStartConditionDateValue {
 public:
  using EventStartConditionDateValue::EventStartConditionDateValue;

 protected:
  base::DateTime RequiredDateTime() const override;
};

/// 07:00 on the install day, plus whole days. It shows no start date.
class EventStartConditionDays final : public EventStartConditionDateBase {
 public:
  static constexpr int StartHour = 7;

  EventStartConditionDays(std::uint32_t days, const platform::IZorAppController* appController, TimersSource timers)
      : EventStartConditionDateBase(std::move(timers)), _days(days), _appController(appController) {}
  EventStartConditionDays(std::uint32_t days, const platform::IZorAppController* appController, TimersSource timers,
                          std::uint32_t eventType, std::uint32_t eventId)
      : EventStartConditionDateBase(std::move(timers), eventType, eventId),
        _days(days),
        _appController(appController) {}

  bool TryGetStartDate(base::DateTime& date) const override { return EventStartConditionBase::TryGetStartDate(date); }

 protected:
  base::DateTime RequiredDateTime() const override;

 private:
  std::uint32_t _days;
  const platform::IZorAppController* _appController;
};

/// A number of completed levels.
class EventStartConditionLevels final : public EventStartConditionBase {
 public:
  EventStartConditionLevels(std::uint32_t count, IEventsAdapterLevels* adapter)
      : _requiredCount(count), _adapter(adapter) {}
  EventStartConditionLevels(std::uint32_t count, IEventsAdapterLevels* adapter, std::uint32_t eventType,
                            std::uint32_t eventId)
      : EventStartConditionBase(eventType, eventId), _requiredCount(count), _adapter(adapter) {}

 protected:
  void OnStart() override;
  void OnAbort() override { Unsubscribe(); }
  void OnReachedCustomLogic() override { Unsubscribe(); }

 private:
  void CountChanged(std::uint32_t count);
  void Unsubscribe();

  std::uint32_t _requiredCount;
  IEventsAdapterLevels* _adapter;
};

/// A session number, read again at each session start.
class EventStartConditionSessions final : public EventStartConditionBase {
 public:
  EventStartConditionSessions(std::uint32_t count, platform::IZorAppController* appController)
      : _requiredCount(count), _appController(appController) {}
  EventStartConditionSessions(std::uint32_t count, platform::IZorAppController* appController, std::uint32_t eventType,
                              std::uint32_t eventId)
      : EventStartConditionBase(eventType, eventId), _requiredCount(count), _appController(appController) {}

 protected:
  void OnStart() override;
  void OnAbort() override { Unsubscribe(); }
  void OnReachedCustomLogic() override { Unsubscribe(); }

 private:
  bool IsEnough() const;
  void SessionStateChanged(platform::ZorSessionState state);
  void Unsubscribe();

  std::uint32_t _requiredCount;
  platform::IZorAppController* _appController;
};

/// The main tutorial done. The first completion notice meets it without reading the state again.
class EventStartConditionTutorial final : public EventStartConditionBase {
 public:
  explicit EventStartConditionTutorial(IEventsAdapterTutorial* adapterTutorial) : _adapterTutorial(adapterTutorial) {}
  EventStartConditionTutorial(IEventsAdapterTutorial* adapterTutorial, std::uint32_t eventType, std::uint32_t eventId)
      : EventStartConditionBase(eventType, eventId), _adapterTutorial(adapterTutorial) {}

 protected:
  void OnStart() override;
  void OnAbort() override { Unsubscribe(); }
  void OnReachedCustomLogic() override { Unsubscribe(); }

 private:
  void Completed() { OnReached(); }
  void Unsubscribe();

  IEventsAdapterTutorial* _adapterTutorial;
};

/// Never met: the event never starts. Added to the events of types whose new events are off.
class EventStartConditionImpossibleToLaunch final : public EventStartConditionBase {
 public:
  EventStartConditionImpossibleToLaunch() = default;
  EventStartConditionImpossibleToLaunch(std::uint32_t eventType, std::uint32_t eventId)
      : EventStartConditionBase(eventType, eventId) {}

 protected:
  void OnStart() override {}
  void OnAbort() override {}
  void OnReachedCustomLogic() override {}
};

}  // namespace tessaly::events
