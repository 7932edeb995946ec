/*
 * Switches the main menu between a lone new game button and the pair of continue and restart, and
 * passes their presses on.
 */
#include "game_screen/menu/main_menu_buttons.h"

#include "core/di/project_context.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game_screen/texts/tessaly_localization_controller.h"
#include "ui/buttons/zor_button.h"

namespace tessaly::game_screen {

void MainMenuButtons::Describe(base::Fields& fields) {
  fields.Required("newGameButton", _newGameButton);
  fields.Required("continueGameButton", _continueGameButton);
  fields.Required("newGameLevelText", _newGameLevelText);
  fields.Required("continueLevelText", _continueLevelText);
  fields.Required("restartButton", _restartButton);
}

void MainMenuButtons::UpdateButtons(int currentLevel, bool isRestart) {
  _restartButton->GetNode().SetActive(isRestart);
  _continueGameButton->GetNode().SetActive(isRestart);
  _newGameButton->GetNode().SetActive(!isRestart);

  // Both labels get the title although only one of their buttons is shown, so neither is out of
  // date when the other state comes.
  const std::string level =
      core::ProjectContext::GetInstance<TessalyLocalizationController>()->GetLevelTitle(currentLevel);
  _newGameLevelText->SetText(level);
  _continueLevelText->SetText(level);
}

// Each action is moved into its button, with this component as the subscriber.
void MainMenuButtons::Subscribe(base::Action onNewGame, base::Action onContinue, base::Action onRestart) {
  _newGameButton->Subscribe(this, std::move(onNewGame));
  _continueGameButton->Subscribe(this, std::move(onContinue));
  _restartButton->Subscribe(this, std::move(onRestart));
}

// No subscriber is named, so this is not limited to what Subscribe added; the buttons are also
// open to others through the getters.
void MainMenuButtons::Unsubscribe() {
  _newGameButton->UnsubscribeAll();
  _continueGameButton->UnsubscribeAll();
  _restartButton->UnsubscribeAll();
}

}  // namespace tessaly::game_screen
