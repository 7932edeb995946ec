/*
 * Gives the controller a callback that opens the screen matching the current event's type, so that
 * the controller can request a screen without naming its class.
 */
#include "liveops/ui/screen/event_screen_opener.h"

#include "liveops/core/live_ops_controller.h"
#include "liveops/map/live_ops_map_screen_vc.h"
#include "liveops/postcard/postcard_screen_vc.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::liveops {

void InstallEventScreenOpener(LiveOpsController& controller) {
  controller.SetEventScreenOpener(
      [controller = base::Ref<LiveOpsController>(&controller)](const EventScreenSettings& settings) {
        // Looked up at each call, so one installed opener follows a change of event. False means
        // that no screen was opened.
        const LiveOpsEvent* event = controller ? controller->CurrentEvent() : nullptr;
        const auto windows = controller ? controller->WindowsManager() : nullptr;
        if (!event || !windows) return false;
        if (event->EventType() == LiveOpsEventType::postcard) {
          return static_cast<bool>(windows->Open<PostcardScreenVc>(settings, false));
        }
        return static_cast<bool>(windows->Open<LiveOpsMapScreenVc>(settings, false));
      });
}

}  // namespace tessaly::liveops
