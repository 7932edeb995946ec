/*
 * Adds a second ending to the score panel, for a match in which no word is left.
 * `PlayFinishAnimation` then locks the match, shows a banner, and lets `FillWinnersBar` run the
 * winner's bar to its end and raise the flag before the lock is lifted. `Init` creates the banner,
 * so it has to come before `SetFinalParentHeight` and the finish.
 */
#include "game_screen/counters/default_constant_captured_counters_view.h"

#include "engine/drawing/image.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "game/match/game_ui_locker.h"
#include "game/rules/game_constants.h"
#include "game/rules/possible_words_provider.h"
#include "game_screen/counters/no_more_moves_view.h"
#include "game_screen/counters/progress_bars_view.h"
#include "game_screen/match/board.h"
#include "game_screen/window/game_window_components_provider.h"
#include "ui/design/design_constants.h"

namespace tessaly::game_screen {
namespace {

namespace Tweens = engine::Tweens;
namespace Design = ui::DesignConstants;

/// Seconds for each unit that the bar has left to fill.
constexpr float kDeltaProgressMultiplierDuration = 1.0f / 110;
// The glow takes this many times as long as the bar: 1.2 seconds for a fill of 1 second.
constexpr float kGlowSlowdown = 1.2f;

}  // namespace

void DefaultConstantCapturedCountersView::Describe(base::Fields& fields) {
  DefaultCountersView::Describe(fields);
  fields.Required("noMoreMovesViewTemplate", _noMoreMovesViewTemplate);
  fields.Required("blueGlow", _blueGlow);
  fields.Required("redGlow", _redGlow);
}

void DefaultConstantCapturedCountersView::Init(const std::shared_ptr<game::MatchProfileManager>& matchProfileManager,
                                               Board& board, const game::PossibleWordsProvider& possibleWordsProvider) {
  DefaultCountersView::Init(matchProfileManager, board, possibleWordsProvider);
  _board = &board;
  _possibleWordsProvider = &possibleWordsProvider;
  engine::Node& window = GetNode().GetComponentInParent<GameWindowComponentsProvider>()->GetNode();
  // The banner is created under the window's node, not under this panel.
  _noMoreMovesView = &engine::Instantiate(*_noMoreMovesViewTemplate, &window);
  _noMoreMovesView->Init(board);
}

void DefaultConstantCapturedCountersView::SetFinalParentHeight() {
  CountersView::SetFinalParentHeight();
  _noMoreMovesView->SetPosition();
}

void DefaultConstantCapturedCountersView::PlayFinishAnimation(int playerScore, int opponentScore, bool isAnimated,
                                                              int answerLetterCounts) {
  // While words are left, the ordinary finish plays and the match is not held.
  if (_possibleWordsProvider->HasWords()) {
    DefaultCountersView::PlayFinishAnimation(playerScore, opponentScore, isAnimated, answerLetterCounts);
    return;
  }
  // Released only at the end of the sequence in `FillWinnersBar`, so a change that skips the
  // banner's callback or that sequence would leave the match locked.
  HoldMatch(true);
  const bool isPlayerWinner = playerScore > opponentScore;
  _noMoreMovesView->ShowAnimated(base::Guard(this, [this, isPlayerWinner] { FillWinnersBar(isPlayerWinner); }));
}

void DefaultConstantCapturedCountersView::FillWinnersBar(bool isPlayerWinner) {
  namespace Timing = Design::NoMovesAvailableAnimation;
  const game::PlayerId winner = isPlayerWinner ? game::GameConstants::Player1Id : game::GameConstants::Player2Id;
  const float half = _progressBarView->Width() / 2;
  const float filled =
      isPlayerWinner ? _progressBarView->PlayerProgressBarWidth() : _progressBarView->BotProgressBarWidth();
  // The time follows the distance left, so the bar's average speed is the same from any score.
  // With a total width of 440, each half is 220; a bar already at 110 has 110 to go and takes 1
  // second. A full bar takes none.
  const float fillSeconds = (half - filled) * kDeltaProgressMultiplierDuration;

  const base::Ref<engine::Node>& glow = isPlayerWinner ? _blueGlow : _redGlow;
  glow->SetActive(true);
  // The player's glow moves to the positive end and the opponent's to the negative one. It has the
  // same delay as the sequence below, so it sets off as the target score starts to fade, before
  // the bar moves.
  Tweens::MoveX(glow, isPlayerWinner ? half : -half, kGlowSlowdown * fillSeconds)
      .Eased(Design::EaseIn)
      .Delayed(Timing::ProgressBarDelay);

  // The steps run in order: the triangle and target score fade together, the bar fills, and the
  // flag goes up. The wait after `SetPercentage` equals the fill time because that call sits in a
  // callback and the sequence doesn't wait for its animation. Only after the flag's own delay is
  // the match released.
  engine::Sequence(this)
      .Wait(Timing::ProgressBarDelay)
      .Append(Tweens::Fade(*_triangle, 0, Timing::TargetScoreHideDuration).Eased(Design::Default))
      .Join(Tweens::Fade(*_winText, 0, Timing::TargetScoreHideDuration).Eased(Design::Default))
      .Call([this, winner, fillSeconds] { _progressBarView->SetPercentage(winner, 1, true, 0, fillSeconds); })
      .Wait(fillSeconds)
      .Call([this, isPlayerWinner] { ShowFlag(isPlayerWinner); })
      .Wait(Timing::FlagDelay)
      .OnComplete([this] { HoldMatch(false); });
}

void DefaultConstantCapturedCountersView::HoldMatch(bool isHeld) {
  // The hold has a lock type of its own, which the matching release names again.
  _board->GameUiLocker()->SetBlocker(game::GameUiLockType::NoMoreMoves, isHeld);
}

}  // namespace tessaly::game_screen
