#pragma once

#include <memory>
#include <vector>

#include "base/object.h"
#include "shell/notifications/local_notification.h"

namespace tessaly::platform {
class IZorUtils;
}

namespace tessaly::shell {

/// Once the player has allowed it, schedules the features' reminders whenever the application loses focus, and cancels
/// them when it is back.
class LocalNotificationScheduler : public base::Object {
 public:
  explicit LocalNotificationScheduler(std::shared_ptr<platform::IZorUtils> zorUtils) : _zorUtils(std::move(zorUtils)) {}

  void Add(std::shared_ptr<ILocalNotificationProvider> provider) { _providers.push_back(std::move(provider)); }
  bool Remove(const std::shared_ptr<ILocalNotificationProvider>& provider);

  bool IsEnabled() const { return _implementation != nullptr; }

  /// The game ships without notifications, so this asks nothing. To have them, call `AwaitPermission` here, ask the
  /// device utilities, and let `CreateImplementation` give the platform's scheduler.
  void RequestPermissions() {}

  // Neither does anything while disabled.
  void ScheduleNotifications();
  void CancelNotifications();

  /// Without the fraction of its second, and without its kind.
  static base::DateTime RoundDateTime(base::DateTime time);

 protected:
  void AwaitPermission();
  virtual std::shared_ptr<ILocalNotificationScheduler> CreateImplementation();

 private:
  void OnPermissionResult(bool isGranted);
  void OnAppFocusChanged(bool hasFocus);

  std::shared_ptr<platform::IZorUtils> _zorUtils;
  std::shared_ptr<ILocalNotificationScheduler> _implementation;
  std::vector<std::shared_ptr<ILocalNotificationProvider>> _providers;
};

}  // namespace tessaly::shell
