#pragma once

#include <memory>
#include <vector>

#include "base/date_time.h"
#include "base/object.h"
#include "daily_challenge/daily_challenge_host.h"

namespace tessaly::presentation {
class ILocalizationController;
}

namespace tessaly::daily_challenge {

/// Answers the host's request for local notifications with a week of daily reminders, whether or not today is solved.
class DailyChallengeNotificationController : public base::Object {
 public:
  static constexpr int kNotificationsCount = 7;
  static constexpr int kNotificationsMinHour = 10;
  static constexpr int kNotificationsMaxHour = 22;
  static constexpr int kNotificationsPreferredHours = 18;
  static constexpr int kNotificationsPreferredMinutes = 58;
  static constexpr const char* kNotificationLargeIconName = "dcnot";
  static constexpr const char* kNotificationTitle = "dc_notification_title";
  static constexpr const char* kNotificationBody = "dc_notification_body";

  DailyChallengeNotificationController(std::shared_ptr<IDailyChallengeNotificationAdapter> notificationAdapter,
                                       std::shared_ptr<presentation::ILocalizationController> localization);

  void OnNotificationRequest();

  /// The seven reminders planned at `now`, with the texts given.
  static std::vector<NotificationData> PlanReminders(base::DateTime now, const std::string& title,
                                                     const std::string& body);

 private:
  std::shared_ptr<IDailyChallengeNotificationAdapter> _notificationAdapter;
  std::shared_ptr<presentation::ILocalizationController> _localization;
};

}  // namespace tessaly::daily_challenge
