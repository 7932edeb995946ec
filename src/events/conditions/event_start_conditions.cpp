/*
 * Each condition tests its requirement in `OnStart` and calls `OnReached` at once when it already
 * holds. Otherwise it waits for a notice: the date kinds set one timer for a date computed at that
 * moment, while levels, sessions and tutorial subscribe to an event of their adapter or
 * controller. A missing adapter or controller leaves those three unmet, without an error. The
 * notice handlers end in the same `OnReached`, and the abort and reached hooks drop the timer or
 * subscription.
 */
#include "events/conditions/event_start_conditions.h"

#include "core/utils/z_time.h"
#include "events/framework/adapters/events_adapters.h"
#include "events/framework/helpers/date_time_ext.h"
#include "platform/app/app_controller.h"

namespace tessaly::events {

// Until the start `_requiredDateTime` has not been computed, so the base class answers instead.
bool EventStartConditionDateBase::TryGetStartDate(base::DateTime& date) const {
  if (!IsStarted()) return EventStartConditionBase::TryGetStartDate(date);
  date = _requiredDateTime;
  return true;
}

void EventStartConditionDateBase::OnStart() {
  _requiredDateTime = RequiredDateTime();
  if (core::ZTime::Now() >= _requiredDateTime) {
    OnReached();
    return;
  }
  // With no timer source, or a source that gives null, nothing is scheduled and the condition
  // stays unmet.
  if (const auto timers = _timers ? _timers() : nullptr) {
    _timerData =
        timers->SetupTimer(_requiredDateTime, core::TimerCallback::Of(this, &EventStartConditionDateBase::OnTimer));
  }
}

void EventStartConditionDateBase::StopTimer() {
  // The handle doubles as the flag for a pending timer, so stopping twice, or after a start that
  // was met at once, does nothing.
  if (!_timerData) return;
  if (const auto timers = _timers ? _timers() : nullptr) timers->StopTimer(_timerData);
  _timerData = nullptr;
}

base::DateTime EventStartConditionDateLocal::RequiredDateTime() const {
  return DateTimeExt::FromUnixTimestamp(_dateTimeUnix);
}

base::DateTime EventStartConditionDateUtc::RequiredDateTime() const {
  const base::DateTime utcNow = core::ZTime::UtcNow();
  // Both readings lose their kind so that the subtraction compares plain clock faces. At three and
  // a half hours behind UTC the offset has hours -3 and minutes -30, so an instant of 10:00 UTC
  // becomes 06:30.
  const base::TimeSpan offset =
      utcNow.ToLocalTime().WithKind(base::DateTimeKind::Unspecified) - utcNow.WithKind(base::DateTimeKind::Unspecified);
  // Hours and minutes only, each with the offset's sign.
  return DateTimeExt::FromUnixTimestamp(_dateTimeUnix)
      .AddSaturating(base::TimeSpan::FromHours(offset.Days() * 24 + offset.Hours()))
      .AddSaturating(base::TimeSpan::FromMinutes(offset.Minutes()));
}

base::DateTime EventStartConditionDays::RequiredDateTime() const {
  // Saturating: a day count near the u32 limit would leave the date range and throw out of `Start`, and with it out
  // of the whole master-config routing. At the last date the condition is simply never met.
  const base::DateTime installDay = _appController ? _appController->InstallDate().Date() : base::DateTime();
  // An install at 15:20 on the 10th with 3 days gives 07:00 on the 13th. With 0 days it gives
  // 07:00 on the 10th, already past, so the condition is met at its start.
  return installDay.AddSaturating(base::TimeSpan::FromHours(StartHour))
      .AddSaturating(base::TimeSpan::FromDays(static_cast<double>(_days)));
}

void EventStartConditionLevels::OnStart() {
  if (!_adapter) return;
  if (_adapter->CompletedLevelsCount() >= _requiredCount) {
    OnReached();
    return;
  }
  _adapter->CompletedLevelsCountChanged.Subscribe(this, &EventStartConditionLevels::CountChanged);
}

void EventStartConditionLevels::CountChanged(std::uint32_t count) {
  // A count still below the requirement keeps the subscription for the next change.
  if (count < _requiredCount) return;
  OnReached();
}

void EventStartConditionLevels::Unsubscribe() {
  if (_adapter) _adapter->CompletedLevelsCountChanged.Unsubscribe(this, &EventStartConditionLevels::CountChanged);
}

// Needs a non-null `_appController`: `OnStart` checks it first, and the handler is subscribed only
// after that check.
bool EventStartConditionSessions::IsEnough() const {
  // Signed against unsigned in 64 bits: a negative session number is never enough.
  return static_cast<std::int64_t>(_appController->SessionNumber()) >= static_cast<std::int64_t>(_requiredCount);
}

void EventStartConditionSessions::OnStart() {
  if (!_appController) return;
  if (IsEnough()) {
    OnReached();
    return;
  }
  _appController->SessionStateChanged.Subscribe(this, &EventStartConditionSessions::SessionStateChanged);
}

void EventStartConditionSessions::SessionStateChanged(platform::ZorSessionState state) {
  if (state != platform::ZorSessionState::started || !IsEnough()) return;
  OnReached();
}

void EventStartConditionSessions::Unsubscribe() {
  if (_appController) {
    _appController->SessionStateChanged.Unsubscribe(this, &EventStartConditionSessions::SessionStateChanged);
  }
}

void EventStartConditionTutorial::OnStart() {
  if (!_adapterTutorial) return;
  if (_adapterTutorial->IsTutorialCompleted()) {
    OnReached();
    return;
  }
  _adapterTutorial->TutorialCompleted.Subscribe(this, &EventStartConditionTutorial::Completed);
}

void EventStartConditionTutorial::Unsubscribe() {
  if (_adapterTutorial) _adapterTutorial->TutorialCompleted.Unsubscribe(this, &EventStartConditionTutorial::Completed);
}

}  // namespace tessaly::events
