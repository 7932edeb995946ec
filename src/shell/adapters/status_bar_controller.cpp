/*
 * Reacts to three sources from construction on: interstitial states, rewarded states and window
 * openings, and turns them into calls on the device utilities. One flag remembers the visibility
 * last requested; the advertisement handler reads it but never writes it, so closing an
 * advertisement brings back what was there before.
 */
#include "shell/adapters/status_bar_controller.h"

#include "platform/ads/ads_manager.h"
#include "platform/utils/device_utils.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::shell {

StatusBarController::StatusBarController(std::shared_ptr<platform::IZorUtils> zorUtils,
                                         platform::IAdsManager& adsManager)
    : _zorUtils(std::move(zorUtils)) {
  adsManager.InterstitialStateChanged.Subscribe(this, &StatusBarController::OnAdStateChanged);
  adsManager.RewardedStateChanged.Subscribe(this, &StatusBarController::OnAdStateChanged);
  ui::WindowsManager::OpenWindowStatic().Subscribe(this, &StatusBarController::OnWindowOpened);
}

void StatusBarController::SetStatusBarState(core::StatusBarStyle style, bool isShown) {
  ShowStatusBar(isShown);
  _zorUtils->SetStatusBar(style);
}

void StatusBarController::ShowStatusBar(bool isShown) {
  // The flag starts false, so a first request to hide makes no native call.
  if (isShown == _isStatusBar) return;
  _isStatusBar = isShown;
  isShown ? _zorUtils->ShowStatusBar() : _zorUtils->HideStatusBar();
}

void StatusBarController::OnWindowOpened(ui::IWindowController& window, ui::IWindowsManager& /*manager*/) {
  // A window with the Default style changes neither style nor visibility, so those of the window
  // before it remain.
  if (window.StatusBar() != core::StatusBarStyle::Default) SetStatusBarState(window.StatusBar(), window.IsStatusBar());
}

void StatusBarController::OnAdStateChanged(platform::AdState state) {
  if (state == platform::AdState::showing) _zorUtils->HideStatusBar();
  if (state == platform::AdState::closed && _isStatusBar) _zorUtils->ShowStatusBar();
}

}  // namespace tessaly::shell
