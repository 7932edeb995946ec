#pragma once

#include <memory>

#include "core/di/z_initialize_base.h"

namespace tessaly::ui {
class IWindowsManager;
}

namespace tessaly::game_screen {

class IGameModeController;

/// Opens the game's two message popups. Their buttons need `ISoundManager` and `AnalyticsManager` in the project
/// context.
class ZorPopupProvider final : public core::ZInitializeBase {
 public:
  void OpenNoDiskSpacePopup(ui::IWindowsManager& windowsManager) const;
  void OpenAreYouSurePopup(ui::IWindowsManager& windowsManager,
                           std::shared_ptr<IGameModeController> gameModeController) const;

 private:
  void OnInitialize() override { SetInitialized(); }
};

}  // namespace tessaly::game_screen
