/*
 * Turns the scheduler's pull into an event: asking for notifications raises a request, and the
 * listener answers by calling back with its list before the raise returns. The converted list
 * stays in the adapter between calls.
 */
#include "shell/features/daily_challenge/daily_challenge_notification_adapter.h"

#include <bit>

namespace tessaly::shell {

std::vector<LocalNotificationData> DailyChallengeNotificationAdapter::GetNotifications() {
  NotificationsRequest.Raise();
  // With no answer yet this is an empty list; a raise that nobody answers gives the previous list
  // again.
  return _notifications.value_or(std::vector<LocalNotificationData>());
}

void DailyChallengeNotificationAdapter::AddNotifications(
    const std::vector<daily_challenge::NotificationData>& notifications) {
  std::vector<LocalNotificationData> list;
  list.reserve(notifications.size());
  for (const daily_challenge::NotificationData& entry : notifications) {
    // The module's id is a 32-bit hash; the shell's is an int of the same bits.
    list.push_back({.Priority = NotificationPriority::DailyChallenges,
                    .Id = std::bit_cast<int>(entry.Id),
                    .Title = entry.Title,
                    .Body = entry.Body,
                    .TimeToShow = entry.TimeToShow});
  }
  // Replaces the earlier plan instead of adding to it, so reminders dropped from the new plan
  // disappear.
  _notifications = std::move(list);
}

}  // namespace tessaly::shell
