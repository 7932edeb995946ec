#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"

namespace tessaly::shell {

/// Of two notifications due in the same second, the higher one is shown.
namespace NotificationPriority {
inline constexpr int Default = 0;
inline constexpr int LiveOps = 1;
inline constexpr int Tournaments = 2;
inline constexpr int DailyChallenges = 3;
inline constexpr int EventsCoreDefault = 4;
}  // namespace NotificationPriority

struct LocalNotificationData {
  int Priority = NotificationPriority::Default;
  int Id = 0;
  std::string Title = {};
  std::string Body = {};
  /// Empty for none.
  std::string LargeIcon = {};
  base::DateTime TimeToShow = {};

  std::string ToString() const;
};

/// A feature with reminders.
class ILocalNotificationProvider {
 public:
  virtual ~ILocalNotificationProvider() = default;
  virtual std::vector<LocalNotificationData> GetNotifications() = 0;
};

/// A platform's way of showing a notification later.
class ILocalNotificationScheduler {
 public:
  virtual ~ILocalNotificationScheduler() = default;

  /// Gives the id to cancel it by.
  virtual int ScheduleNotification(const LocalNotificationData& data) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace tessaly::shell
