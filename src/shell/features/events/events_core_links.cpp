/*
 * Translates between the shell and the framework's public API. Level reports and links go in, with
 * the mode or play time converted on the way, and reminders come out as the shell's notifications.
 * The classes hold only references to the API and keep no state of their own.
 */
#include "shell/features/events/events_core_links.h"

#include "base/date_time.h"
#include "events/framework/events_controller.h"
#include "events/processing/public_api/sub_controller_public_api.h"
#include "storage/zvr/hash_value.h"

namespace tessaly::shell {

void EventsCoreAppStateSender::AnyLevelStarted(GameMode mode) {
  _apiLevels.AnyLevelStarted("", static_cast<int>(mode), 0);
}

void EventsCoreAppStateSender::AnyLevelCompleted(GameMode mode) {
  _apiLevels.AnyLevelCompleted("", static_cast<int>(mode), 0);
}

void EventsCoreAppStateSender::AnyLevelLose(GameMode mode) {
  _apiLevels.AnyLevelLose("", static_cast<int>(mode), 0);
}

void EventsCoreAppStateSender::EventLevelStarted(const EventPlayRequestPtr& request) {
  _apiLevels.EventLevelStarted(request);
}

void EventsCoreAppStateSender::EventLevelCompleted(const EventPlayRequestPtr& request, int timeSec) {
  // Negative times are raised to 0 before the cast, which would otherwise wrap: -5 would become
  // 4294967291 seconds.
  _apiLevels.EventLevelCompleted(request, static_cast<std::uint32_t>(std::max(0, timeSec)), {});
}

void EventsCoreAppStateSender::EventLevelLose(const EventPlayRequestPtr& request, int timeSec) {
  _apiLevels.EventLevelLose(request, static_cast<std::uint32_t>(std::max(0, timeSec)));
}

void EventsCoreAppStateSender::EventsLevelProgressChanged(const EventPlayRequestPtr& request, float progress) {
  _apiLevels.EventsLevelProgressChanged(request, progress);
}

bool EventsCoreDeeplinkController::TryOpenDeeplink(const std::string& deeplink) {
  // Checked on every call, because the link controller is registered once and readiness may change
  // afterwards.
  if (!events::EventsController::IsEnabled() || !events::EventsController::IsInitialized()) return false;
  return _apiEvents.TryOpenByDeeplink(deeplink);
}

// Builds a fresh list on each call; a source without entries gives an empty one. An entry at Unix
// second 36000 reads 10:00 in UTC and is set for 10:00 local time.
std::vector<LocalNotificationData> EventsCoreNotificationAdapter::GetNotifications() {
  std::vector<LocalNotificationData> notifications;
  const auto entries = _source.GetNotifications();
  if (!entries) return notifications;
  for (const events::EventNotificationData& entry : *entries) {
    LocalNotificationData data;
    data.Priority = NotificationPriority::EventsCoreDefault;
    // The shell's id is a number, so the text id is hashed; equal text ids give equal numbers.
    data.Id = static_cast<int>(storage::HashValue::Hash(entry.NotificationId));
    data.Title = entry.Title;
    data.Body = entry.Text;
    // The reading of the instant in UTC, marked as local time: event times are wall-clock times in every zone.
    data.TimeToShow = base::DateTime::FromUnixSeconds(entry.TimeUnixSec).WithKind(base::DateTimeKind::Local);
    notifications.push_back(std::move(data));
  }
  return notifications;
}

}  // namespace tessaly::shell
