#pragma once

#include <memory>

#include "base/ref.h"
#include "liveops/core/live_ops_host.h"
#include "ui/popups/zor_popup_data.h"

namespace tessaly::platform {
class IZorZendesk;
}

namespace tessaly::ui {
class IWindowsManager;
}

namespace tessaly::liveops {

class LiveOpsUiHelper {
 public:
  /// The alert shown when the banner cannot open its event: OK goes back one window; something-wrong also offers the
  /// player's support tickets, then goes back. `std::out_of_range` naming "alertPopupType" for another value.
  static ui::ZorPopupData GetAlertPopupData(LiveOpsAlertPopupType alertPopupType, base::Ref<ui::IWindowsManager> wm,
                                            const std::shared_ptr<platform::IZorZendesk>& zendesk);
};

}  // namespace tessaly::liveops
