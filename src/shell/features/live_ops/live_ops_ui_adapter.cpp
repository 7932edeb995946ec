/*
 * Shows the shell's menu, loading screen and alerts in the project's windows manager, which is
 * looked up on each call and may be absent. OpenLoadingScreen raises a flag that the window's
 * callback lowers. While it is up, ReadyToShowEvent swaps the loading screen for the event and
 * ShowEventFailed swaps it for an alert; once it is down, both leave the screens alone, so a late
 * answer changes nothing.
 */
#include "shell/features/live_ops/live_ops_ui_adapter.h"

#include "core/di/project_context.h"
#include "core/extensions/delays.h"
#include "core/utils/routine_manager.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/ui/screen/live_ops_ui_helper.h"
#include "platform/support/support_desk.h"
#include "platform/utils/device_utils.h"
#include "shell/windows/menu/main_menu_window_controller.h"
#include "ui/popups/loading_screens.h"
#include "ui/popups/zor_popup_controller.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::shell {
namespace {

base::Ref<ui::IWindowsManager> ProjectWindows() {
  return core::ProjectContext::TryGetInstance<ui::IWindowsManager>();
}

void SetStatusBar(core::StatusBarStyle style) {
  if (const auto utils = core::ProjectContext::TryGetInstance<platform::IZorUtils>()) utils->SetStatusBar(style);
}

void CloseAllWindows() {
  // CloseAll is called on the concrete manager, so with no manager, or another implementation of
  // the interface, this does nothing.
  if (auto* windows = dynamic_cast<ui::WindowsManager*>(ProjectWindows().Get())) windows->CloseAll();
}

}  // namespace

void LiveOpsUiAdapter::OpenStartScreen() {
  SetStatusBar(core::StatusBarStyle::Dark);
  const auto windows = ProjectWindows();
  // Asked twice when the event ends under its own screen: first as its windows are unloaded, then by that screen.
  if (windows && !windows->GetTop().As<MainMenuWindowController>()) windows->Open<MainMenuWindowController>(false);
}

void LiveOpsUiAdapter::CloseStartScreen() {
  SetStatusBar(core::StatusBarStyle::Light);
  CloseAllWindows();
}

void LiveOpsUiAdapter::OpenLoadingScreen() {
  const auto windows = ProjectWindows();
  if (!windows) return;
  // Raised before Open, so a callback that ran during the call would still leave the flag down;
  // raised afterwards, it would undo the callback.
  _isLoadingScreenOpened = true;
  windows->Open<ui::LoadingScreen>(base::Action(base::Guard(this, [this] { _isLoadingScreenOpened = false; })), false);
}

void LiveOpsUiAdapter::ReadyToShowEvent() {
  if (!_isLoadingScreenOpened) return;
  CloseAllWindows();
  if (_liveOpsController) _liveOpsController->OpenLiveOpsFromBanner();
}

bool LiveOpsUiAdapter::ShowEventFailed(liveops::LiveOpsAlertPopupType type) {
  const auto windows = ProjectWindows();
  // False tells the caller that no alert was shown, either because the loading screen is no longer
  // open or because there is no windows manager.
  if (!_isLoadingScreenOpened || !windows) return false;
  _isLoadingScreenOpened = false;
  // The answer may come while the loading screen is still on its way in.
  ui::LoadingScreen::Close(*windows);
  OpenAlertPopup(type);
  return true;
}

void LiveOpsUiAdapter::OpenAlertPopup(liveops::LiveOpsAlertPopupType type) {
  const auto windows = ProjectWindows();
  if (!windows) return;
  const auto desk = core::ProjectContext::TryGetInstance<platform::IZorZendesk>();
  ui::ZorPopupData data = liveops::LiveOpsUiHelper::GetAlertPopupData(type, windows, desk);
  // Here the contact button leads to the help centre, once the alert has gone.
  if (data.Button2Data) {
    data.Button2Data->ButtonClick = [windows] {
      if (windows) windows->Back();
      // The desk is looked up again when the 0.2 seconds are over instead of being captured, so if
      // none is registered by then, the help centre is simply not shown.
      core::InvokeAction(
          *core::RoutineManager::Instance(),
          [] {
            if (const auto helpDesk = core::ProjectContext::TryGetInstance<platform::IZorZendesk>()) {
              helpDesk->ShowHelpCenter(0);
            }
          },
          _delayAfterOpenLink, /*isRealTime=*/true);
    };
  }
  windows->Open<ui::ZorPopupController>(std::move(data), true);
}

}  // namespace tessaly::shell
