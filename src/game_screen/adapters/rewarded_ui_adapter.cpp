/*
 * Turns the rewarded prompt's requests to open, close and go back into calls on the windows
 * manager.
 */
#include "game_screen/adapters/rewarded_ui_adapter.h"

#include "core/di/project_context.h"
#include "prompts/rewarded/popup/rewarded_popup_vc.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::game_screen {

void RewardedUiAdapter::OpenPopup(prompts::RewardedPopupVcSettings settings) {
  WindowsManager()->Open<prompts::RewardedPopupVc>(std::move(settings), /*isPopup=*/true);
}

void RewardedUiAdapter::PopupClose() {
  WindowsManager()->Close<prompts::RewardedPopupVc>(/*withOpenPrevious=*/true);
}

void RewardedUiAdapter::PopupBack() {
  WindowsManager()->Back();
}

base::Ref<ui::IWindowsManager> RewardedUiAdapter::WindowsManager() {
  // Looked up on each call and not kept, so no reference to an earlier manager is held here.
  return core::ProjectContext::GetInstance<ui::IWindowsManager>();
}

}  // namespace tessaly::game_screen
