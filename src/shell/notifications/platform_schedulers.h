#pragma once

#include <string>

#include "shell/notifications/local_notification.h"

namespace tessaly::shell {

/// Shows nothing.
class LocalNotificationSchedulerMock final : public ILocalNotificationScheduler {
 public:
  int ScheduleNotification(const LocalNotificationData& data) override { return data.Id; }
  void CancelNotification(int /*id*/) override {}
  void CancelAll() override {}
};

/// Sends through one channel of the device's notification service, the native class `kServiceClass`. A desktop has no
/// such class, and the constructor throws there.
class LocalNotificationSchedulerAndroid final : public ILocalNotificationScheduler {
 public:
  static constexpr char kServiceClass[] = "com.zorvane.notifications.NotificationService";

  LocalNotificationSchedulerAndroid(std::string channelId, const std::string& channelName,
                                    const std::string& channelDescription);

  int ScheduleNotification(const LocalNotificationData& data) override;
  void CancelNotification(int id) override;
  void CancelAll() override;

 private:
  std::string _channelId;
};

}  // namespace tessaly::shell
