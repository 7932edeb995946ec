/*
 * Connects the difficulty sheet's buttons to a click sound and, for cancel, to the way back. The
 * actions are handed over at each subscription, and the view releases them in its own
 * `OnUnsubscribe`. Both handlers sound the click before anything else.
 */
#include "shell/windows/action_sheet/action_sheet_window_controller.h"

#include "core/di/project_context.h"
#include "shell/constants.h"
#include "shell/sound/sound_manager.h"

namespace tessaly::shell {

ActionSheetWindowController::ActionSheetWindowController()
    : _soundManager(core::ProjectContext::GetInstance<SoundManager>()) {}

std::string ActionSheetWindowController::ScreenId() const {
  return Constants::ScreenId::SelectDifficulty;
}

void ActionSheetWindowController::OnSubscribe() {
  // One action serves all four difficulties, so the handler can't tell which was chosen.
  const base::Action choose = base::Guard(this, &ActionSheetWindowController::OnDifficulty);
  _view->Subscribe({.onEasy = choose,
                    .onMedium = choose,
                    .onHard = choose,
                    .onExpert = choose,
                    .onCancel = base::Guard(this, &ActionSheetWindowController::OnCancel)});
}

void ActionSheetWindowController::OnDifficulty() {
  _soundManager->PlayButtonClick();
}

void ActionSheetWindowController::OnCancel() {
  _soundManager->PlayButtonClick();
  _manager->Back();
}

}  // namespace tessaly::shell
