/*
 * Turns the two final scores into a win status, writes the matching verdict and hands the status
 * to the finish animation. The text is set before `Play`, so the right words are there when their
 * group fades in. The request for animation is ignored.
 */
#include "game_screen/counters/verdict_counters_view.h"

#include "core/di/project_context.h"
#include "engine/text/label.h"
#include "game_screen/counters/finish_animation.h"
#include "game_screen/texts/tessaly_localization_controller.h"
#include "game_screen/texts/tessaly_localization_keys.h"

namespace tessaly::game_screen {

void VerdictCountersView::Describe(base::Fields& fields) {
  CountersView::Describe(fields);
  fields.Required("finishText", _finishText);
  fields.Required("finishAnimation", _finishAnimation);
}

void VerdictCountersView::PlayFinishAnimation(int playerScore, int opponentScore, bool /*isAnimated*/,
                                              int /*answerLetterCounts*/) {
  const WinStatus status = WinStatusOf(playerScore, opponentScore);
  // A tie takes the loss text as well, but `Play` returns on a tie before it fades that group in.
  const auto key = status == WinStatus::Win ? TessalyLocalizationKeys::GameScreenLevelFinishedVictory
                                            : TessalyLocalizationKeys::GameScreenLevelFinishedLoss;
  _finishText->SetText(core::ProjectContext::GetInstance<TessalyLocalizationController>()->GetLocalization(key));
  _finishAnimation->Play(status);
}

}  // namespace tessaly::game_screen
