/*
 * Plays what a tile does after a word is played: its points fly to a counter while it flips,
 * changes its look and flies home. Delays derived from the tile's index make the word turn as a
 * wave. The flip and both reveal animations share `_spinAnimationSequence`, so a new one replaces
 * the one before. The board lock is taken at the start and released by the last completion in the
 * chain.
 */
#include "game_screen/tiles/cell_animations.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "game/match/game_ui_locker.h"
#include "game_screen/match/cell.h"
#include "game_screen/tiles/cell_points.h"
#include "game_screen/tiles/letter_reveal_view.h"
#include "ui/design/design_constants.h"

namespace tessaly::game_screen {

namespace Timing = game::GameConstants::Animations;
namespace Tweens = engine::Tweens;
using engine::Ease;
using engine::Sequence;

void CellAnimations::ColorChangeAnimation(int orderId, int totalItems, CellPoints& cellPoints,
                                          const CounterTargets& counters) {
  const float stagger = static_cast<float>(orderId) * kStagger;
  // Pads the flip so that all tiles of the word finish this stage together. Of 5 tiles, the one
  // with `orderId` 1 starts after 0.04 s and waits 3 * 0.04 = 0.12 s at the end, 0.16 s in sum, as
  // for the others.
  const float waitForLastTile = static_cast<float>(totalItems - 1 - orderId) * kStagger;
  PointsAnimation(cellPoints, stagger, counters);
  _spinAnimationSequence = Flip(stagger + Timing::ExtraPointsAnimationDelay, Timing::ColorChangeDuration)
                               .Wait(waitForLastTile + Timing::ColorChangeEndDelay)
                               .OnComplete([this, orderId] { FlyToBoard(*_animationArea, orderId, true); });
}

void CellAnimations::PointsAnimation(CellPoints& cellPoints, float startInterval, const CounterTargets& counters) {
  engine::Node& label = cellPoints.GetNode();
  const float top = _frontRect->Size().y;
  const float halfLabel = label.Size().y / 2;
  // The label climbs by its own height across the tile's top edge: with a face 100 high and a
  // label of 20 it goes from 90 to 110.
  label.SetAnchoredPosition({0, top - halfLabel});
  // The flight below fades the text to 0, so a label used before would otherwise stay invisible.
  cellPoints.Text().SetAlpha(1);

  // Any id other than `Player2Id` leads to the first player's counter. Its position is read once,
  // while the sequence is being built.
  const auto& counter =
      cellPoints.FlyPlayerId() == game::GameConstants::Player2Id ? counters.Player2 : counters.Player1;
  constexpr float kFlight = Timing::ExtraPointsFlyDuration;
  _pointsAnimationSequence.Kill();
  _pointsAnimationSequence =
      Sequence(this)
          .Append(Tweens::MoveY(label, top + halfLabel, Timing::ExtraPointsUpDuration).Eased(Ease::Linear))
          .Wait(Timing::ExtraPointsStayDuration + startInterval)
          .Append(Tweens::MoveWorld(label, counter->WorldPosition(), kFlight).Eased(Ease::Linear))
          .Join(Tweens::Fade(cellPoints.Text(), 0, kFlight).Eased(Ease::Linear))
          .Join(Tweens::Scale(label, 0.5f, kFlight).Eased(Ease::Linear))
          .OnComplete([this] { _cell->ReleaseCellPoints(); });
}

float CellAnimations::GetUnlockStartDelay(int answerLettersCount) {
  // For 5 letters the stagger contributes 4 * 0.04 = 0.16 s; the rest is the same for any length.
  return static_cast<float>(answerLettersCount - 1) * kStagger + Timing::ExtraPointsAnimationDelay +
         Timing::ColorChangeDuration + Timing::ColorChangeEndDelay + Timing::FlyDuration + Timing::UnlockStartDelay;
}

void CellAnimations::LetterRevealTickAnimation(int answerLettersCount) {
  // Held through the whole delay, so the turn waits until the rounds are shown.
  LockBoard();
  _spinAnimationSequence.Kill();
  _spinAnimationSequence = Tweens::After(this, GetUnlockStartDelay(answerLettersCount), [this] {
    _cell->ShowRevealRounds();
    UnlockBoard();
  });
}

void CellAnimations::LetterRevealUnlockAnimation(int answerLettersCount) {
  // The reveal view returns the time at which the flip is to start.
  const float opened =
      _cell->RevealView()->AnimateUnlock(GetUnlockStartDelay(answerLettersCount), ui::DesignConstants::Default);
  _spinAnimationSequence = Flip(opened, Timing::UnlockDuration).OnComplete([this] { UnlockBoard(); });
}

// The tile hops and turns about its upright axis. Face and back narrow while they part, which uncovers the strip
// between them; edge-on they change sides and the tile takes its new look.
Sequence CellAnimations::Flip(float start, float duration) {
  constexpr float kHop = 12.5f;
  constexpr float kHopSeconds = Timing::UnlockJumpDuration;
  const float halfThickness = _side->Size().x / 2;
  const float half = duration / 2;
  const float middle = start + half;

  // Locked before the kill, because the replaced sequence may have been the one due to unlock.
  LockBoard();
  _spinAnimationSequence.Kill();
  const Sequence flip(this);
  for (const auto& [layer, shift] : {std::pair{_woodRect, halfThickness}, std::pair{_backRect, -halfThickness}}) {
    // The tween calls this after the loop has ended, so layer and shift are captured by value.
    const auto turn = [layer = layer, shift = shift](float progress) {
      // Rises from 0 to 1 at the middle and falls back: progress 0.25 gives 0.5, 0.5 gives 1 and
      // 0.75 gives 0.5.
      const float edgeOn = 1 - std::abs(2 * progress - 1);
      layer->SetScale({1 - edgeOn, 1});
      // With a half thickness of 10 the wood layer is at 5 for progress 0.25, nears 10, jumps to
      // -10 at the middle and returns to 0. The jump is not seen, as the layer has no width then.
      layer->SetAnchoredPosition({(progress < 0.5f ? shift : -shift) * edgeOn, 0});
    };
    flip.Insert(start, Tweens::Value(this, 0.0f, 1.0f, duration, turn).Eased(Ease::Linear));
  }
  return flip.CallAt(start, [this] { ShowThickness(true); })
      .Insert(start, Tweens::MoveY(_frontRect, kHop, kHopSeconds).Eased(Ease::OutQuad))
      .CallAt(middle, [this] { _cell->UpdateStyle(); })
      .Insert(start + duration - kHopSeconds, Tweens::MoveY(_frontRect, 0, kHopSeconds).Eased(Ease::InQuad))
      .Call([this] { ShowThickness(false); });
}

void CellAnimations::ShowThickness(bool isShown) {
  _side->SetActive(isShown);
  _backRect->SetActive(isShown);
}

}  // namespace tessaly::game_screen
