#pragma once

#include <optional>
#include <vector>

#include "base/object.h"
#include "daily_challenge/daily_challenge_host.h"
#include "shell/notifications/local_notification.h"

namespace tessaly::shell {

/// Hands the daily challenge's planned reminders to the shell's scheduler, which asks for them when it plans.
class DailyChallengeNotificationAdapter final : public base::Object,
                                                public ILocalNotificationProvider,
                                                public daily_challenge::IDailyChallengeNotificationAdapter {
 public:
  /// The module answers `NotificationsRequest` within the call, through `AddNotifications`.
  std::vector<LocalNotificationData> GetNotifications() override;
  void AddNotifications(const std::vector<daily_challenge::NotificationData>& notifications) override;

 private:
  std::optional<std::vector<LocalNotificationData>> _notifications;
};

}  // namespace tessaly::shell
