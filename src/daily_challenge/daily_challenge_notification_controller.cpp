/*
 * Turns a request for local notifications into a week of daily reminders. The request handler
 * looks up the two texts, has the static planner build the list from the current time, and passes
 * the result to the adapter. The planner reads no members, so its result depends only on its
 * arguments.
 */
#include "daily_challenge/daily_challenge_notification_controller.h"

#include "daily_challenge/data/daily_dates.h"
#include "presentation/localization/localization_controller.h"
#include "storage/zvr/hash_value.h"

namespace tessaly::daily_challenge {

DailyChallengeNotificationController::DailyChallengeNotificationController(
    std::shared_ptr<IDailyChallengeNotificationAdapter> notificationAdapter,
    std::shared_ptr<presentation::ILocalizationController> localization)
    : _notificationAdapter(std::move(notificationAdapter)), _localization(std::move(localization)) {}

std::vector<NotificationData> DailyChallengeNotificationController::PlanReminders(base::DateTime now,
                                                                                  const std::string& title,
                                                                                  const std::string& body) {
  std::vector<NotificationData> reminders;
  for (int i = 0; i < kNotificationsCount; ++i) {
    // Starts at tomorrow, so no reminder falls on the day of the request.
    base::DateTime time = now.AddDays(i + 1);
    // The minimum hour is included and the maximum is not: 21:59 keeps its time, while 22:00 and
    // 02:15 both move to 18:58 of that same day, with the seconds kept.
    if (time.Hour() < kNotificationsMinHour || time.Hour() >= kNotificationsMaxHour) {
      time = base::DateTime(time.Year(), time.Month(), time.Day(), kNotificationsPreferredHours,
                            kNotificationsPreferredMinutes, time.Second(), time.Kind());
    }
    reminders.push_back(NotificationData{
        .Id = storage::HashValue::Hash(std::string(kNotificationTitle) + std::to_string(i)),
        .Title = title,
        .Body = body,
        .LargeIcon = kNotificationLargeIconName + std::to_string(time.Month()),
        .TimeToShow = time,
    });
  }
  return reminders;
}

void DailyChallengeNotificationController::OnNotificationRequest() {
  // Without a localization controller the reminders are still sent, with empty texts.
  const std::string title = _localization ? _localization->GetValueByKey(kNotificationTitle) : std::string();
  const std::string body = _localization ? _localization->GetValueByKey(kNotificationBody) : std::string();
  if (_notificationAdapter) {
    _notificationAdapter->AddNotifications(PlanReminders(DailyChallengeTimeManager::Now(), title, body));
  }
}

}  // namespace tessaly::daily_challenge
