/*
 * Shows a short notice centred on the board. `Init` comes first, as it stores the board that the
 * fitting reads. `SetPosition` then fits the banner at the end of the frame and deactivates it,
 * which has to be over before `ShowAnimated` activates it, fits it again and runs it in and out.
 */
#include "game_screen/counters/no_more_moves_view.h"

#include "core/di/project_context.h"
#include "engine/canvas/bounds.h"
#include "engine/canvas/canvas_group.h"
#include "engine/layout/fitters.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "game_screen/analytics/analytics_manager.h"
#include "game_screen/match/board.h"
#include "ui/design/design_constants.h"

namespace tessaly::game_screen {
namespace {

namespace Tweens = engine::Tweens;
namespace Design = ui::DesignConstants;
namespace Timing = Design::NoMovesAvailableAnimation;

/// The least distance from the sides of the board.
constexpr float kOffsetX = 16;

}  // namespace

void NoMoreMovesView::Describe(base::Fields& fields) {
  fields.Required("rect", _rect);
  fields.Required("alphaGroup", _alphaGroup);
  fields.Required("contentSizeFitter", _contentSizeFitter);
}

void NoMoreMovesView::Init(Board& board) {
  _board = &board;
  // The same alpha and scale that the closing half of `ShowAnimated` returns to, so a later
  // showing starts from the same look.
  _alphaGroup->SetAlpha(0);
  _rect->SetScale(Timing::StartScale);
}

void NoMoreMovesView::SetPosition() {
  StartRoutine(PlaceAfterLayout());
}

void NoMoreMovesView::ShowAnimated(base::Action onComplete) {
  core::ProjectContext::GetInstance<AnalyticsManager>()->ScreenAnalytics().SentScreen("no_moves_tooltip");
  GetNode().SetActive(true);
  // The screen may have been turned since the match began.
  FitToBoard();
  engine::Sequence(this)
      .Append(Tweens::Scale(_rect, 1, Timing::ViewShowDuration).Eased(Design::Tutorial::ToastCurve))
      .Join(Tweens::Fade(_alphaGroup, 1, Timing::ViewShowDuration).Eased(Design::Tutorial::ToastCurve))
      .Wait(Timing::ViewHideDelay)
      .Append(Tweens::Scale(_rect, Timing::StartScale, Timing::ViewHideDuration).Eased(Design::EaseOut))
      .Join(Tweens::Fade(_alphaGroup, 0, Timing::ViewHideDuration).Eased(Design::EaseOut))
      .OnComplete([this, onComplete = std::move(onComplete)] {
        // Runs before the node is deactivated; an empty action is skipped.
        if (onComplete) onComplete();
        GetNode().SetActive(false);
      });
}

engine::Routine NoMoreMovesView::PlaceAfterLayout() {
  co_await engine::EndOfFrame();
  FitToBoard();
  GetNode().SetActive(false);
}

void NoMoreMovesView::FitToBoard() {
  engine::RebuildLayoutNow(*_rect);
  const float maxWidth = _board->Width() - 2 * kOffsetX;
  // A board 400 wide leaves 400 - 2 * 16 = 368. A wider banner is given that width by hand, and
  // its fitter is released first so that it does not size the banner to its content again.
  if (_rect->Size().x > maxWidth) {
    _contentSizeFitter->SetFit(engine::Axis::Horizontal, engine::SizeFit::Unconstrained);
    _rect->SetSize(engine::Axis::Horizontal, maxWidth);
  }
  const engine::Node& board = _board->GetNode();
  GetNode().SetWorldPosition(engine::WorldCenterOf(board));
}

}  // namespace tessaly::game_screen
