/*
 * Adds a target score, progress bars and winner's flags to the basic counters. `Init` reads the
 * score to win, which `SetCounter` then uses to turn points into a share of the bar, so it has to
 * run first. At the finish the target mark sinks away and the winner's flag goes up, timed by the
 * same `TimingOf` as the last score change.
 */
#include "game_screen/counters/default_counters_view.h"

#include <algorithm>

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "game/saving/match_profile_manager.h"
#include "game_screen/counters/flag_animation_controller.h"
#include "game_screen/counters/progress_bars_view.h"

namespace tessaly::game_screen {
namespace {

namespace Tweens = engine::Tweens;

// Waits, then fades, shrinks and lowers the graphic, all within the same 0.3 seconds.
void SinkIntoBars(engine::Graphic& graphic, float delay) {
  constexpr float kSeconds = 0.3f;
  constexpr float kSunkY = -6;
  engine::Sequence(graphic)
      .Wait(delay)
      .Append(Tweens::Fade(graphic, 0, kSeconds))
      .Join(Tweens::Scale(graphic.GetNode(), 0, kSeconds))
      .Join(Tweens::MoveY(graphic.GetNode(), kSunkY, kSeconds));
}

}  // namespace

void DefaultCountersView::Describe(base::Fields& fields) {
  CountersView::Describe(fields);
  fields.Required("winText", _winText);
  fields.Required("triangle", _triangle);
  fields.Required("progressBarView", _progressBarView);
  fields.Required("blueFlagAnimationController", _blueFlagAnimationController);
  fields.Required("redFlagAnimationController", _redFlagAnimationController);
}

void DefaultCountersView::Init(const std::shared_ptr<game::MatchProfileManager>& matchProfileManager, Board& /*board*/,
                               const game::PossibleWordsProvider& /*possibleWordsProvider*/) {
  SetActiveCounter(matchProfileManager->ActivePlayer());
  _scoreToWin = matchProfileManager->ScoreToWin();
  _winText->SetText(std::to_string(_scoreToWin));
}

void DefaultCountersView::SetCounter(game::PlayerId playerId, int points, bool isAnimated, int answerLetterCounts) {
  // The base class would ignore an unknown player by itself, but the progress bar below must not
  // be reached either.
  if (!GetCounter(playerId)) return;
  CountersView::SetCounter(playerId, points, isAnimated, answerLetterCounts);
  const ScoreTiming timing = TimingOf(isAnimated, answerLetterCounts);
  // A share from 0 up, where 30 points of 120 give 0.25. The lower bound of 1 avoids a division by
  // zero while the target is 0, as it would be before `Init` if it starts there.
  const float percentage = static_cast<float>(points) / static_cast<float>(std::max(_scoreToWin, 1));
  _progressBarView->SetPercentage(playerId, percentage, isAnimated, timing.delay, timing.duration);
}

void DefaultCountersView::SetProgressGlow(game::PlayerId playerId, bool isGlow) {
  _progressBarView->SetGlow(playerId, isGlow);
}

void DefaultCountersView::PlayFinishAnimation(int playerScore, int opponentScore, bool isAnimated,
                                              int answerLetterCounts) {
  const ScoreTiming timing = TimingOf(isAnimated, answerLetterCounts);
  // Matches the end of the bar's fill only if the caller passes the same `isAnimated` and letter
  // count as to `SetCounter`. Without animation it is 0, and the finish starts at once.
  const float untilBarIsFull = timing.delay + timing.duration;
  SinkIntoBars(*_triangle, untilBarIsFull);
  SinkIntoBars(*_winText, untilBarIsFull);
  const bool isPlayerWinner = playerScore > opponentScore;
  // The flag starts together with the sinking of the target mark, not after it. Equal scores count
  // as the opponent's win here.
  Tweens::After(this, untilBarIsFull, [this, isPlayerWinner] { ShowFlag(isPlayerWinner); }).Unscaled();
}

void DefaultCountersView::ShowFlag(bool isPlayerWinner) {
  (isPlayerWinner ? _blueFlagAnimationController : _redFlagAnimationController)->Show();
}

}  // namespace tessaly::game_screen
