/*
 * Holds the active step and passes taps and submits on to it. Init must run before Show, as it
 * supplies the managers that the subclasses use. On the tutorial level Submit also lets go of the
 * step, so until the next Begin further taps and submits do nothing.
 */
#include "game_screen/tutorial/tutorial.h"

#include <algorithm>

#include "game_screen/analytics/analytics_manager.h"
#include "game_screen/tutorial/steps/i_tutorial_step.h"
#include "game_screen/tutorial/view/tutorial_ui_manager.h"

namespace tessaly::game_screen {

void Tutorial::Describe(base::Fields& fields) {
  fields.Required("tutorialUiManager", _tutorialUiManager);
}

void Tutorial::Init(std::shared_ptr<AnalyticsManager> analyticsManager,
                    std::shared_ptr<game::GameProfileManager> gameProfileManager, bool isTutorialLevel,
                    GameWindowComponentsProvider& componentsProvider,
                    const game::WinConditionProvider& winConditionProvider) {
  _tutorialUiManager->Init(componentsProvider, winConditionProvider, *this);
  _analyticsManager = std::move(analyticsManager);
  _gameProfileManager = std::move(gameProfileManager);
  _isTutorialLevel = isTutorialLevel;
}

bool Tutorial::IsPlayerTutorialRound(int round) const {
  return std::ranges::count(PlayerRounds(), round) > 0;
}

void Tutorial::Begin(std::shared_ptr<ITutorialStep> step) {
  _activeStep = std::move(step);
  // Subscribed before Init, so that an event raised while the step comes up is not lost.
  _activeStep->TutorialCompleted.Subscribe(this, &Tutorial::OnTutorialCompleted);
  _activeStep->Init();
}

void Tutorial::Step(Cell& cell) {
  if (_isTutorialLevel && _activeStep) _activeStep->Step(cell);
}

void Tutorial::Submit() {
  if (!_isTutorialLevel || !_activeStep) return;
  // Cleared before the call, so that the same step cannot be submitted twice. The local pointer
  // keeps it alive while it completes the tutorial, and for the number sent below.
  const auto step = std::exchange(_activeStep, nullptr);
  step->Submit();
  _analyticsManager->TutorialAnalytics().SentTutorialAction(step->TutorialId());
}

}  // namespace tessaly::game_screen
