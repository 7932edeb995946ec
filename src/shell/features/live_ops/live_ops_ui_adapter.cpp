#include "shell/features/live_ops/live_ops_ui_adapter.h"

#include "core/di/project_context.h"
#include "core/extensions/delays.h"
#include "core/utils/routine_manager.h"
#include "liveops/core/live_ops_controller.h"
#include "platform/support/support_desk.h"
#include "platform/utils/device_utils.h"
#include "shell/windows/menu/main_menu_window_controller.h"
#include "ui/popups/alert_popups.h"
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
  if (auto* windows = dynamic_cast<ui::WindowsManager*>(ProjectWindows().Get())) windows->CloseAll();
}

ui::AlertPopupKind KindOf(liveops::LiveOpsAlertPopupType type) {
  switch (type) {
    case liveops::LiveOpsAlertPopupType::NoInternet:
      return ui::AlertPopupKind::NoInternet;
    case liveops::LiveOpsAlertPopupType::NoDiskSpace:
      return ui::AlertPopupKind::StorageFull;
    case liveops::LiveOpsAlertPopupType::SomethingWrong:
      return ui::AlertPopupKind::SomethingWrong;
  }
  return ui::AlertPopupKind::SomethingWrong;
}

}  // namespace

void LiveOpsUiAdapter::OpenStartScreen() {
  SetStatusBar(core::StatusBarStyle::Dark);
  if (const auto windows = ProjectWindows()) windows->Open<MainMenuWindowController>(false);
}

void LiveOpsUiAdapter::CloseStartScreen() {
  SetStatusBar(core::StatusBarStyle::Light);
  CloseAllWindows();
}

void LiveOpsUiAdapter::OpenLoadingScreen() {
  const auto windows = ProjectWindows();
  if (!windows) return;
  _isLoadingScreenOpened = true;
  windows->Open<ui::LoadingScreen>(base::Action(base::Guard(this, [this] { _isLoadingScreenOpened = false; })), false);
}

void LiveOpsUiAdapter::ReadyToShowEvent() {
  if (!_isLoadingScreenOpened) return;
  CloseAllWindows();
  if (_liveOpsController) _liveOpsController->OpenLiveOpsFromBanner();
}

void LiveOpsUiAdapter::OpenAlertPopup(liveops::LiveOpsAlertPopupType type) {
  const auto windows = ProjectWindows();
  if (!windows) return;
  ui::AlertPopupActions actions{.back = windows};
  actions.openSupport = [] {
    core::InvokeAction(
        *core::RoutineManager::Instance(),
        [] {
          if (const auto desk = core::ProjectContext::TryGetInstance<platform::IZorZendesk>()) desk->ShowHelpCenter(0);
        },
        _DelayAfterOpenLink, /*isRealTime=*/true);
  };
  windows->Open<ui::ZorPopupController>(ui::BuildAlertPopup(KindOf(type), std::move(actions)), true);
}

}  // namespace tessaly::shell
