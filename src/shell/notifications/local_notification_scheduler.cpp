/*
 * Holds the reminder providers and turns on only after a granted permission result, which creates
 * the implementation and starts listening to focus. Losing focus asks the providers for their
 * notifications anew and passes on one for each second; gaining it cancels them. The
 * implementation pointer doubles as the enabled flag, so until that grant neither does anything.
 */
#include "shell/notifications/local_notification_scheduler.h"

#include <map>

#include "engine/scene/application.h"
#include "platform/utils/device_utils.h"
#include "shell/notifications/platform_schedulers.h"

namespace tessaly::shell {

bool LocalNotificationScheduler::Remove(const std::shared_ptr<ILocalNotificationProvider>& provider) {
  return std::erase(_providers, provider) > 0;
}

void LocalNotificationScheduler::AwaitPermission() {
  _zorUtils->RequestForNotificationsResult.Subscribe(this, &LocalNotificationScheduler::OnPermissionResult);
}

void LocalNotificationScheduler::OnPermissionResult(bool isGranted) {
  _zorUtils->RequestForNotificationsResult.Unsubscribe(this, &LocalNotificationScheduler::OnPermissionResult);
  // A second grant while enabled would subscribe the focus handler again.
  if (!isGranted || IsEnabled()) return;
  _implementation = CreateImplementation();
  engine::Application::Current().FocusChanged.Subscribe(this, &LocalNotificationScheduler::OnAppFocusChanged);
}

std::shared_ptr<ILocalNotificationScheduler> LocalNotificationScheduler::CreateImplementation() {
  return std::make_shared<LocalNotificationSchedulerMock>();
}

void LocalNotificationScheduler::OnAppFocusChanged(bool hasFocus) {
  hasFocus ? CancelNotifications() : ScheduleNotifications();
}

void LocalNotificationScheduler::ScheduleNotifications() {
  if (!IsEnabled()) return;
  std::map<base::DateTime, LocalNotificationData> bySecond;
  for (const auto& provider : _providers) {
    for (const LocalNotificationData& notification : provider->GetNotifications()) {
      LocalNotificationData& held =
          bySecond.try_emplace(RoundDateTime(notification.TimeToShow), notification).first->second;
      // The comparison is strict, so equal priorities keep the one met first, in the order the
      // providers were added. With priorities 1 and 3 at 10:00:00.2 and 10:00:00.9, both fall
      // under 10:00:00 and the 3 replaces the 1.
      if (notification.Priority > held.Priority) held = notification;
    }
  }
  for (const auto& [second, notification] : bySecond) _implementation->ScheduleNotification(notification);
}

void LocalNotificationScheduler::CancelNotifications() {
  if (IsEnabled()) _implementation->CancelAll();
}

base::DateTime LocalNotificationScheduler::RoundDateTime(base::DateTime time) {
  return {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()};
}

}  // namespace tessaly::shell
