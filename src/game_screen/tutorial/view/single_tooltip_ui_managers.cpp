/*
 * Adds a button to the common tutorial UI and ties it to the end of the tutorial. A click hides
 * the tooltip and calls OnTutorialCompleted, whose TutorialDone event comes back to
 * OnTutorialDone, where the subscriptions are dropped. The timeout in SingleTooltipTutorial goes
 * through the same Hide and the same event.
 */
#include "game_screen/tutorial/view/single_tooltip_ui_managers.h"

#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "game_screen/tutorial/tutorial.h"
#include "game_screen/tutorial/view/tutorial_tooltip.h"

namespace tessaly::game_screen {

void SingleTooltipUiManager::Describe(base::Fields& fields) {
  TutorialUiManager::Describe(fields);
  fields.Required("backButton", _backButton);
  fields.Required("flexibleTutorialTooltipTemplate", _flexibleTutorialTooltipTemplate);
}

void SingleTooltipUiManager::Init(GameWindowComponentsProvider& componentsProvider,
                                  const game::WinConditionProvider& winConditionProvider, Tutorial& tutorial) {
  TutorialUiManager::Init(componentsProvider, winConditionProvider, tutorial);
  _backButton->Clicked.Subscribe(this, &SingleTooltipUiManager::OnBackButtonClick);
  tutorial.TutorialDone.Subscribe(this, &SingleTooltipUiManager::OnTutorialDone);
}

void SingleTooltipUiManager::SetBackEnabled(bool isEnabled, base::Action /*onComplete*/) {
  _backButton->GetNode().SetActive(false);
  TutorialUiManager::SetBackEnabled(isEnabled, base::Guard(this, [this] { _backButton->GetNode().SetActive(true); }));
}

void SingleTooltipUiManager::Hide() {
  SetBackEnabled(false, {});
  DestroyTooltip();
  DestroyCounterBack();
  RemoveCanvasFromCounter();
}

TutorialTooltip& SingleTooltipUiManager::InstantiateTooltip(engine::Node& parent) const {
  return engine::Instantiate(*_flexibleTutorialTooltipTemplate, &parent);
}

void SingleTooltipUiManager::OnBackButtonClick() {
  // The tooltip goes first, because completing raises TutorialDone, which the match waits for
  // before anyone moves.
  Hide();
  _tutorial->OnTutorialCompleted();
}

// Reached after a click and after a timeout alike. With the button's handlers cleared, a late
// click cannot complete the tutorial again.
void SingleTooltipUiManager::OnTutorialDone() {
  _tutorial->TutorialDone.UnsubscribeAll(this);
  _backButton->Clicked.Clear();
}

}  // namespace tessaly::game_screen
