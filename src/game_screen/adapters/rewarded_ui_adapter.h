#pragma once

#include "prompts/rewarded/i_rewarded_ui_adapter.h"

namespace tessaly::ui {
class IWindowsManager;
}

namespace tessaly::game_screen {

/// Shows the rewarded offer popup through the windows manager of whichever scene is loaded.
class RewardedUiAdapter final : public prompts::IRewardedUiAdapter {
 public:
  void OpenPopup(prompts::RewardedPopupVcSettings settings) override;
  void PopupClose() override;
  void PopupBack() override;
  void PopupCrossClick() override {}
  base::Ref<engine::Node> GetMaskTarget() override { return nullptr; }

 private:
  static base::Ref<ui::IWindowsManager> WindowsManager();
};

}  // namespace tessaly::game_screen
