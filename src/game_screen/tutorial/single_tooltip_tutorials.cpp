/*
 * Shows one tooltip and ends it after a set time, or earlier when the UI manager's back button is
 * clicked. Both ways meet in OnTutorialCompleted, which sets the flag, stops the timer and raises
 * TutorialDone through the base class.
 */
#include "game_screen/tutorial/single_tooltip_tutorials.h"

#include "game/saving/game_profile_manager.h"
#include "game_screen/analytics/analytics_manager.h"
#include "game_screen/tutorial/steps/tooltip_steps.h"
#include "game_screen/tutorial/view/tutorial_ui_manager.h"
#include "ui/design/design_constants.h"

namespace tessaly::game_screen {

void SingleTooltipTutorial::Show(int /*round*/) {
  Begin(MakeStep());
  _analyticsManager->ScreenAnalytics().SentScreen(ScreenName());
  _timeout = StartRoutine(CloseWhenRead());
}

engine::Routine SingleTooltipTutorial::CloseWhenRead() {
  co_await engine::Seconds(ui::DesignConstants::Tutorial::TooltipShowTime);
  // A click hides the tooltip in its own handler, so the timeout has to do it here before
  // completing.
  _tutorialUiManager->Hide();
  OnTutorialCompleted();
}

void SingleTooltipTutorial::OnTutorialCompleted() {
  SetCompletionFlag(*_gameProfileManager);
  // After a click the timer is still running, and would complete the tutorial a second time.
  _timeout.Stop();
  Tutorial::OnTutorialCompleted();
}

std::shared_ptr<ITutorialStep> RoundsTutorial::MakeStep() const {
  return std::make_shared<RoundsTutorialStep>(*_tutorialUiManager);
}

void RoundsTutorial::SetCompletionFlag(game::GameProfileManager& profile) const {
  profile.SetIsRoundsTutorialCompleted(true);
}

std::shared_ptr<ITutorialStep> NeutralTilesTutorial::MakeStep() const {
  return std::make_shared<NeutralTilesTutorialStep>(*_tutorialUiManager);
}

void NeutralTilesTutorial::SetCompletionFlag(game::GameProfileManager& profile) const {
  profile.SetIsNeutralTilesTutorialCompleted(true);
}

}  // namespace tessaly::game_screen
