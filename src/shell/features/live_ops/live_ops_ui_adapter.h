#pragma once

#include "base/object.h"
#include "base/ref.h"
#include "liveops/core/live_ops_host.h"

namespace tessaly::liveops {
class LiveOpsController;
}

namespace tessaly::shell {

/// The shell's screens as the live-ops module asks for them, in the project's windows manager.
class LiveOpsUiAdapter final : public base::Object, public liveops::ILiveOpsUiAdapter {
 public:
  /// Seconds between leaving the alert and opening the help centre.
  static constexpr float _delayAfterOpenLink = 0.2f;

  explicit LiveOpsUiAdapter(base::Ref<liveops::LiveOpsController> controller) : _liveOpsController(controller) {}

  void OpenStartScreen() override;
  void CloseStartScreen() override;
  void OpenLoadingScreen() override;
  /// Only while the loading screen is open: replaces it with the event's screen.
  void ReadyToShowEvent() override;
  /// Only while the loading screen is open: replaces it with the alert.
  bool ShowEventFailed(liveops::LiveOpsAlertPopupType type) override;
  void OpenAlertPopup(liveops::LiveOpsAlertPopupType type) override;
  void CloseEventUI() { HideLiveOpsUi.Raise(); }

  bool IsLoadingScreenOpened() const { return _isLoadingScreenOpened; }

 private:
  base::Ref<liveops::LiveOpsController> _liveOpsController;
  bool _isLoadingScreenOpened = false;
};

}  // namespace tessaly::shell
