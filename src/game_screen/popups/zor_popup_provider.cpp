/*
 * Builds the content of a message popup and opens it through the windows manager it is given.
 */
#include "game_screen/popups/zor_popup_provider.h"

#include "game_screen/host/game_data.h"
#include "game_screen/popups/popup_host.h"
#include "game_screen/popups/zor_popups.h"
#include "ui/popups/zor_popup_controller.h"

namespace tessaly::game_screen {
namespace {

// The content object is a temporary of the caller, so the popup data must hold all that its
// buttons need later.
void Open(ui::IWindowsManager& windowsManager, const IZorPopupImplementation& content) {
  windowsManager.Open<ui::ZorPopupController>(content.GetZorPopupData(), /*isPopup=*/true);
}

}  // namespace

void ZorPopupProvider::OpenNoDiskSpacePopup(ui::IWindowsManager& windowsManager) const {
  Open(windowsManager, NoDiskSpaceZorPopup(windowsManager));
}

void ZorPopupProvider::OpenAreYouSurePopup(ui::IWindowsManager& windowsManager,
                                           std::shared_ptr<IGameModeController> gameModeController) const {
  // The action shares ownership of the controller, which therefore lives as long as the popup may
  // still call it. Nothing restarts until the action runs.
  const auto restart = [modes = std::move(gameModeController)] {
    modes->RequestGameStart(std::make_shared<DefaultGameData>(game::GameStartSource::MenuRestart), /*clearData=*/true);
  };
  Open(windowsManager, AreYouSureZorPopup(windowsManager, restart));
}

}  // namespace tessaly::game_screen
