/*
 * Plays a one-time show in which the screen dims, a flare crosses each chosen tile, and the tile's
 * points label is faded out, rewritten and popped back in. `TryPlay` claims the profile's flag,
 * `HighlightTiles` raises the tiles and takes flares from the pool, and one sequence drives the
 * dimming and the shines. Its completion returns what was taken, clears the input lock and runs
 * the callback. `Init` must come before the other calls, as they reach the tiles and the lock
 * through the board.
 */
#include "game_screen/intro/extra_points_animation.h"

#include "core/di/project_context.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "game/match/game_ui_locker.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "game_screen/intro/extra_points_animation_flare.h"
#include "game_screen/match/board.h"
#include "game_screen/pool/game_pool.h"
#include "game_screen/tiles/cell_holder.h"
#include "game_screen/window/canvas_helper.h"
#include "ui/design/design_constants.h"

namespace tessaly::game_screen {
namespace {

namespace Tweens = engine::Tweens;
namespace Design = ui::DesignConstants;
namespace Timing = Design::ExtraPointsAnimation;

/// True once in a profile's life, at its first match with points.
bool ClaimIntroduction() {
  const auto profile = core::ProjectContext::GetInstance<game::GameProfileManager>();
  const auto match = core::ProjectContext::GetInstance<game::MatchProfileManager>()->MatchProfileData();
  // A match without points leaves the flag unset, so the introduction waits for a later match.
  if (!match->PointsEnabled || profile->ExtraPointsAnimationShown()) return false;
  profile->SetExtraPointsAnimationShown(true);
  return true;
}

}  // namespace

void ExtraPointsAnimation::Describe(base::Fields& fields) {
  fields.Required("backImage", _backImage);
}

void ExtraPointsAnimation::Init(Board& board) {
  _board = &board;
}

void ExtraPointsAnimation::LockInput(bool locked) {
  // The locker is asked of the board at each call and not kept in `Init`, so the board may be set
  // up after this component.
  _board->GameUiLocker()->SetBlocker(game::GameUiLockType::FullBoardAnimation, locked);
}

void ExtraPointsAnimation::TryPlay(base::Action onComplete) {
  const std::vector<Highlight> highlights = ClaimIntroduction() ? HighlightTiles() : std::vector<Highlight>();
  // This path leaves the input lock as it is; only a finished sequence clears it.
  if (highlights.empty()) {
    if (onComplete) onComplete();
    return;
  }

  _backImage->GetNode().SetAsLastSibling();
  SetBackImageActive(true);
  const engine::Sequence sequence(this);
  sequence.Append(Tweens::Fade(*_backImage, Timing::TargetBackAlpha, Timing::FadeInDuration).Eased(Design::Default));
  // Starts are staggered: with a first delay of 0.3 and a step of 0.1, the third flare starts at
  // 0.5.
  float startTime = Timing::FlareFirstStartDelay;
  for (const Highlight& highlight : highlights) {
    AddShine(sequence, highlight, startTime);
    startTime += Timing::FlareStartDelay;
  }

  sequence.Wait(Timing::FadeOutDelay)
      .Append(Tweens::Fade(*_backImage, 0, Timing::FadeOutDuration).Eased(Design::Default));
  for (const Highlight& highlight : highlights) {
    // Brings the labels back to scale 1 from the `PointsScaleUp` at which `RevealPoints` left
    // them.
    sequence.Join(Tweens::Scale(highlight.cell->PointsLabel().GetNode(), 1, Timing::PointsScaleDown2Duration)
                      .Eased(Design::Default)
                      .Delayed(Timing::PointsScaleDown2Delay));
  }
  // The highlights are captured by value because the local list is gone by the time the sequence
  // ends. The callback comes last, when the tiles are released and the lock is cleared.
  sequence.OnComplete([this, highlights, onComplete = std::move(onComplete)] {
    SetBackImageActive(false);
    ReleaseTiles(highlights);
    LockInput(false);
    if (onComplete) onComplete();
  });
}

std::vector<ExtraPointsAnimation::Highlight> ExtraPointsAnimation::HighlightTiles() const {
  const auto pool = core::ProjectContext::GetInstance<GamePool>();
  std::vector<Highlight> highlights;
  int sortingOrder = Timing::CanvasBaseSortingOrder;
  for (const base::Ref<Cell>& cell : _board->Cells()) {
    if (cell->PointsValue() > 1 && !cell->IsRevealEnabled()) {
      CanvasHelper::BringToFront(cell->HolderParent().GetNode(), sortingOrder, /*withRaycaster=*/false);
      ExtraPointsAnimationFlare& flare = pool->GetFlare();
      flare.GetNode().SetParent(&cell->GetNode(), engine::Keep::Local);
      highlights.push_back({cell, &flare});
    }
    // Counts the skipped tiles too, so an order follows the tile's index: from a base of 10, tiles
    // 0 and 3 get 10 and 13.
    ++sortingOrder;
  }
  return highlights;
}

void ExtraPointsAnimation::AddShine(const engine::Sequence& sequence, const Highlight& highlight, float startTime) {
  const base::Ref<Cell>& cell = highlight.cell;
  sequence
      .Insert(startTime, Tweens::MoveX(highlight.flare->FlareRect(), Timing::FlareEndPosX, Timing::FlareMoveDuration)
                             .Eased(Design::EaseBoth))
      .Insert(startTime + Timing::PointsScaleDownDelay,
              Tweens::Fade(cell->PointsLabel(), 0, Timing::PointsScaleDownDuration)
                  .Eased(Design::Default)
                  .OnComplete(this, [this, cell] { RevealPoints(*cell); }));
}

void ExtraPointsAnimation::RevealPoints(Cell& cell) {
  engine::Label& label = cell.PointsLabel();
  cell.SetPointsText();
  label.GetNode().SetScale(0);
  // A separate sequence, because the main one is already running when this is called.
  engine::Sequence(this)
      .Append(
          Tweens::Scale(label.GetNode(), Timing::PointsScaleUp, Timing::PointsScaleUpDuration).Eased(Design::Default))
      .Join(Tweens::Fade(label, 1, Timing::PointsScaleUpDuration).Eased(Design::Default));
}

void ExtraPointsAnimation::ReleaseTiles(const std::vector<Highlight>& highlights) {
  const auto pool = core::ProjectContext::GetInstance<GamePool>();
  for (const Highlight& highlight : highlights) {
    // Undoes `BringToFront` and `GetFlare`, once for each highlight.
    CanvasHelper::RemoveCanvas(highlight.cell->HolderParent().GetNode());
    pool->ReleaseFlare(highlight.flare);
  }
}

void ExtraPointsAnimation::SetBackImageActive(bool active) {
  _backImage->GetNode().SetActive(active);
}

}  // namespace tessaly::game_screen
