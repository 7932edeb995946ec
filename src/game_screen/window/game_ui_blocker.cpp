/*
 * Turns locks on parts of the screen into graphics that catch the pointer while they are enabled.
 */
#include "game_screen/window/game_ui_blocker.h"

#include "ui/screen/canvas_helpers.h"

namespace tessaly::game_screen {

void UiBlocker::Describe(base::Fields& fields) {
  fields.Required("emptyGraphic", _emptyGraphic);
}

void UiBlocker::SetBlocked(bool isBlocked) {
  // Only the graphic is switched, so the component stays to report the end of a press.
  _emptyGraphic->SetEnabled(isBlocked);
}

void GameUiBlocker::Describe(base::Fields& fields) {
  fields.Required("fullscreenUiBlocker", _fullscreenUiBlocker);
  fields.Required("navigationUiBlocker", _navigationUiBlocker);
  fields.Required("buttonsUiBlocker", _buttonsUiBlocker);
  fields.Required("definitionUiBlocker", _definitionUiBlocker);
}

// Leaves the fullscreen blocker alone, which has its own switch.
void GameUiBlocker::SetButtonsBlocked(bool isBlocked) {
  for (const auto& blocker : {_navigationUiBlocker, _buttonsUiBlocker, _definitionUiBlocker}) {
    blocker->SetBlocked(isBlocked);
  }
}

}  // namespace tessaly::game_screen
