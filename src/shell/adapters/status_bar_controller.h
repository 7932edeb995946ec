#pragma once

#include <memory>

#include "base/object.h"
#include "core/screen/status_bar_style.h"
#include "platform/ads/ads_types.h"

namespace tessaly::platform {
class IAdsManager;
class IZorUtils;
}  // namespace tessaly::platform

namespace tessaly::ui {
class IWindowController;
class IWindowsManager;
}  // namespace tessaly::ui

namespace tessaly::shell {

/// Gives the system's status bar what the newest window asks for, and hides it behind advertisements.
class StatusBarController final : public base::Object {
 public:
  StatusBarController(std::shared_ptr<platform::IZorUtils> zorUtils, platform::IAdsManager& adsManager);

  void SetStatusBarState(core::StatusBarStyle style, bool isShown);
  void ShowStatusBar(bool isShown);

 private:
  void OnWindowOpened(ui::IWindowController& window, ui::IWindowsManager& manager);
  void OnAdStateChanged(platform::AdState state);

  std::shared_ptr<platform::IZorUtils> _zorUtils;
  /// What was asked for last, whatever an advertisement does meanwhile.
  bool _isStatusBar = false;
};

}  // namespace tessaly::shell
