/*
 * Connects the live-ops controller to the shell's notifications and links. Reminders are copied
 * from the controller's notifier on each request, and a missing controller, notifier or list gives
 * an empty result. A link goes to the controller first, and only one it accepts is reported to
 * analytics.
 */
#include "shell/features/live_ops/live_ops_shell_adapters.h"

#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_notifier.h"
#include "platform/analytics/zorvane_analytics.h"
#include "shell/features/live_ops/live_ops_ui_adapter.h"

namespace tessaly::shell {

std::vector<LocalNotificationData> LiveOpsNotificationAdapter::GetNotifications() {
  std::vector<LocalNotificationData> notifications;
  if (!_liveOpsController || !_liveOpsController->Notifier()) return notifications;
  const auto list = _liveOpsController->Notifier()->GetNotifications();
  if (!list) return notifications;
  for (const liveops::NotificationData& entry : *list) {
    notifications.push_back({.Priority = NotificationPriority::LiveOps,
                             .Id = entry.Id,
                             .Title = entry.Title,
                             .Body = entry.Text,
                             .TimeToShow = entry.TimeToShow});
  }
  return notifications;
}

bool LiveopsDeeplinkController::TryOpenDeeplink(const std::string& deeplink) {
  if (!_controller || !_controller->OpenLiveOpsScreenFromDeeplink(deeplink)) return false;
  // This closes the windows of the project's manager, not just the menu, so it has to wait until
  // the controller has accepted the link.
  if (_uiAdapter) _uiAdapter->CloseStartScreen();
  platform::ZorvaneAnalytics::Create("liveops_deeplink_opened").AddParamWithValidation("link", deeplink).Send();
  return true;
}

}  // namespace tessaly::shell
