/*
 * Passes a player's share of the target to the bar of that side, and changes the sorting of the
 * pair when one is full. Player 1 has the first bar, and any other id falls to the second. Delay
 * and duration matter just on the animated path.
 */
#include "game_screen/counters/progress_bars_view.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"
#include "game/rules/game_constants.h"
#include "game_screen/counters/progress_bar.h"

namespace tessaly::game_screen {

void ProgressBarsView::Describe(base::Fields& fields) {
  fields.Required("progressBar1", _progressBar1);
  fields.Required("progressBar2", _progressBar2);
  fields.Required("progressBarParent", _progressBarParent);
}

float ProgressBarsView::Width() const {
  return _progressBarParent->Size().x;
}

float ProgressBarsView::PlayerProgressBarWidth() const {
  return _progressBar1->Width();
}

float ProgressBarsView::BotProgressBarWidth() const {
  return _progressBar2->Width();
}

void ProgressBarsView::SetPercentage(game::PlayerId playerId, float percentage, bool isAnimated, float delay,
                                     float duration) {
  // Done before the delay and the fill begin, so the order is already right when the bar arrives.
  if (percentage >= 1) SendToBack();
  ProgressBar& bar = playerId == game::GameConstants::Player1Id ? *_progressBar1 : *_progressBar2;
  if (isAnimated) {
    bar.SetPercentageAnimated(percentage, delay, duration);
  } else {
    bar.SetPercentageNow(percentage);
  }
}

void ProgressBarsView::SetGlow(game::PlayerId playerId, bool isGlow) {
  if (playerId == game::GameConstants::Player1Id) _progressBar1->SetGlow(isGlow);
}

void ProgressBarsView::SendToBack() {
  base::Ref<engine::Canvas> canvas = _progressBarParent->GetComponent<engine::Canvas>();
  // A canvas that is already there is used again, so repeated calls don't add more.
  if (!canvas) canvas = &_progressBarParent->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kFullSortingOrder);
}

}  // namespace tessaly::game_screen
