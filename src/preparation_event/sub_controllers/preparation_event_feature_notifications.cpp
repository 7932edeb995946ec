/*
 * Turns the live events into reminder records in two passes. The first reduces the events that
 * qualify to plain ReminderEvent values, and the second gives each reminder that PlanReminders
 * returns its texts and ids. Nothing is kept between calls, so each call plans afresh from the
 * current events and clock.
 */
#include "preparation_event/sub_controllers/preparation_event_feature_notifications.h"

#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/rules/reminders_plan.h"

namespace tessaly::preparation_event {

std::vector<events::EventNotificationData> PreparationEventFeatureNotifications::GetNotifications() {
  const auto live = _events();
  if (live.empty()) return {};
  std::vector<ReminderEvent> planned;
  std::uint32_t now = 0;
  for (const auto& event : live) {
    // The clock is read through the events, so planning uses the reading of the last event
    // visited, even if that one is skipped below. The early return on an empty list ensures there
    // is such a reading.
    now = event->Services().now();
    if (!event->Packages().Data().IsBalanceReady() || !event->Packages().AreResourcesAndLevelsLoaded()) continue;
    if (event->IsRemoved() || event->FinishEventStrategy().IsFinishedByTime()) continue;
    if (event->EventData().Flag(PreparationEventFlags::IsWin)) continue;
    planned.push_back({event->EventId(), event->EventData().StartTime(), event->EventData().FinishTime(),
                       event->EventData().IsEventScreenShown()});
  }
  std::vector<events::EventNotificationData> notifications;
  for (const PlannedReminder& reminder : PlanReminders(planned, now)) {
    const ReminderTexts& texts = TextsOf(reminder.priority);
    events::EventNotificationData data;
    data.NotificationId = std::string(texts.notificationId);
    data.TimeUnixSec = reminder.timeUnixSec;
    if (_translate) {
      // A missing text becomes an empty string; the reminder is still handed over.
      data.Title = _translate(texts.titleKey, reminder.eventId).value_or("");
      data.Text = _translate(texts.bodyKey, reminder.eventId).value_or("");
    }
    data.EventType = kEventTypeId;
    data.EventId = reminder.eventId;
    notifications.push_back(std::move(data));
  }
  return notifications;
}

}  // namespace tessaly::preparation_event
