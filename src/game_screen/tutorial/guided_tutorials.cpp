/*
 * Picks the step for a round of the tutorial level and puts it on screen: the same first word in
 * round 2 for both subclasses, and in round 4 the step that MakeLastStep returns. The subclasses
 * differ only in that step and in the profile flag they set on completion.
 */
#include "game_screen/tutorial/guided_tutorials.h"

#include "game/saving/game_profile_manager.h"
#include "game_screen/analytics/analytics_manager.h"
#include "game_screen/tutorial/steps/word_steps.h"

namespace tessaly::game_screen {
namespace {

// The opponent opens the tutorial level.
constexpr int kFirstWordRound = 2;
constexpr int kLastWordRound = 4;

}  // namespace

std::vector<int> GuidedTutorial::PlayerRounds() const {
  return {kFirstWordRound, kLastWordRound};
}

void GuidedTutorial::Show(int round) {
  // The caller need not pick the rounds itself: on another level or in round 3, nothing is begun
  // or reported.
  if (!_isTutorialLevel || !IsPlayerTutorialRound(round)) return;
  const std::shared_ptr<ITutorialStep> step =
      round == kLastWordRound ? MakeLastStep() : std::make_shared<TutorialStep2Default>(*_tutorialUiManager);
  Begin(step);
  _analyticsManager->TutorialAnalytics().SentTutorialScreen(step->TutorialId());
}

void GuidedTutorial::OnTutorialCompleted() {
  // The flag is set before the base raises TutorialDone, so listeners find the profile already
  // updated.
  SetCompletionFlag(*_gameProfileManager);
  _analyticsManager->TutorialAnalytics().SentTutorialFinish();
  Tutorial::OnTutorialCompleted();
}

std::shared_ptr<ITutorialStep> DefaultTutorial::MakeLastStep() const {
  return std::make_shared<TutorialStep4Default>(*_tutorialUiManager);
}

void DefaultTutorial::SetCompletionFlag(game::GameProfileManager& profile) const {
  profile.SetIsDefaultTutorialCompleted(true);
}

std::shared_ptr<ITutorialStep> DefaultConstantCapturedTutorial::MakeLastStep() const {
  return std::make_shared<TutorialStep4DefaultConstantCaptured>(*_tutorialUiManager);
}

void DefaultConstantCapturedTutorial::SetCompletionFlag(game::GameProfileManager& profile) const {
  profile.SetIsDefaultConstantCapturedTutorialCompleted(true);
}

}  // namespace tessaly::game_screen
