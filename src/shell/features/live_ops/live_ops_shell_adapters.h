#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ref.h"
#include "shell/deeplinks/deeplink_handler.h"
#include "shell/notifications/local_notification.h"

namespace tessaly::liveops {
class LiveOpsController;
}

namespace tessaly::shell {

class LiveOpsUiAdapter;

/// The current event's reminders for the shell's scheduler, all at the live-ops priority.
class LiveOpsNotificationAdapter final : public ILocalNotificationProvider {
 public:
  explicit LiveOpsNotificationAdapter(base::Ref<liveops::LiveOpsController> controller)
      : _liveOpsController(controller) {}

  std::vector<LocalNotificationData> GetNotifications() override;

 private:
  base::Ref<liveops::LiveOpsController> _liveOpsController;
};

/// Live-ops links: the event's screen, when the link fits the current event.
class LiveopsDeeplinkController final : public IDeeplinkController {
 public:
  LiveopsDeeplinkController(base::Ref<liveops::LiveOpsController> controller, std::shared_ptr<LiveOpsUiAdapter> ui)
      : _controller(controller), _uiAdapter(std::move(ui)) {}

  bool TryOpenDeeplink(const std::string& deeplink) override;

 private:
  base::Ref<liveops::LiveOpsController> _controller;
  std::shared_ptr<LiveOpsUiAdapter> _uiAdapter;
};

}  // namespace tessaly::shell
