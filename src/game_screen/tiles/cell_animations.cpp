/*
 * Moves a tile between deck and board with tweens and keeps the match's locks in step with them. A
 * flight starts in `BeginFlight`, which takes the locks and lifts the tile out of its parent, and
 * finishes in `EndFlight`, called from the sequence's completion. A killed sequence runs no
 * completion, so whoever kills one must release its locks or take them over. `Init` has to come
 * before any motion, since the locker is used without a null check.
 */
#include "game_screen/tiles/cell_animations.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "game/match/game_ui_locker.h"
#include "game_screen/match/cell.h"
#include "game_screen/tiles/cell_holder.h"
#include "ui/design/design_constants.h"

namespace tessaly::game_screen {

namespace Timing = game::GameConstants::Animations;
namespace Tweens = engine::Tweens;
using engine::Ease;
using engine::Keep;
using engine::Sequence;
using engine::Vec2;

void CellAnimations::Describe(base::Fields& fields) {
  fields.Required("cell", _cell);
  fields.Required("side", _side);
  fields.Required("woodRect", _woodRect);
  fields.Required("backRect", _backRect);
  fields.Required("frontRect", _frontRect);
}

// Restores the resting look as well as the references, because `OnRelease` may have stopped a flip
// halfway, with the layers narrowed and shifted.
void CellAnimations::Init(std::shared_ptr<game::GameUiLocker> locker, base::Ref<engine::Node> animationArea) {
  _locker = std::move(locker);
  _animationArea = std::move(animationArea);
  _lockedByAnimation = _flightLocksBoard = false;
  for (const auto& layer : {_frontRect, _woodRect, _backRect}) {
    layer->SetAnchoredPosition({});
    layer->SetScale(1);
  }
  ShowThickness(false);
}

void CellAnimations::OnRelease() {
  // The sequences are killed before the locker is dropped, since their completions dereference it.
  for (const engine::Tween& running : {_pointsAnimationSequence, _spinAnimationSequence, _flyAnimationSequence,
                                       _deckAnimationSequence, _shakeSequence}) {
    running.Kill();
  }
  _locker = nullptr;
}

std::optional<Vec2> CellAnimations::Destination() const {
  // `_destination` keeps its last value after landing, so the flag decides whether it still means
  // anything.
  return _lockedByAnimation ? std::optional(_destination) : std::nullopt;
}

void CellAnimations::FlyToAnswer(engine::Node& animationParent, engine::Node& answerParent, Vec2 target,
                                 float targetScale, bool forceLock, base::Action doneCallback) {
  BeginFlight(animationParent, forceLock);
  _destination = target;
  const engine::Curve& curve = ui::DesignConstants::Default;
  _flyAnimationSequence = Sequence(this)
                              .Append(Tweens::MoveWorld(GetNode(), target, Timing::FlyDuration).Eased(curve))
                              .Join(Tweens::Scale(GetNode(), targetScale, Timing::FlyDuration).Eased(curve))
                              .OnComplete(answerParent, [this, row = &answerParent, targetScale, doneCallback] {
                                // The tile joins the row only on landing, at the place where it is
                                // seen. Its local scale is then set outright, so that it does not
                                // depend on what the change of parent made of it.
                                GetNode().SetParent(row, Keep::World);
                                GetNode().SetScale(targetScale);
                                // Runs while the tile still counts as in flight and holds its
                                // locks. The callback must not start another flight of this tile,
                                // for `EndFlight` comes next and would clear that flight's state.
                                base::Invoke(doneCallback);
                                EndFlight();
                              });
}

void CellAnimations::MoveAnimatedDeckSlide(Vec2 finalPosition, float finalScale) {
  // A restarted slide or a flight that replaces one adds this lock again, yet only one completion
  // removes it. The pairing therefore needs the locker to hold one fly lock per owner.
  // `_lockedByAnimation` stays unset, so a sliding tile can still be picked up.
  _locker->AddFlyLock(this);
  _deckAnimationSequence.Kill();
  const engine::Curve& curve = ui::DesignConstants::Default;
  _deckAnimationSequence = Sequence(this)
                               .Append(Tweens::Move(GetNode(), finalPosition, Timing::FlyDuration).Eased(curve))
                               .Join(Tweens::Scale(GetNode(), finalScale, Timing::FlyDuration).Eased(curve))
                               .Eased(Ease::OutCubic)
                               .OnComplete([this] { _locker->RemoveFlyLock(this); });
}

void CellAnimations::StopDeckSlide() {
  if (!_deckAnimationSequence) return;
  _deckAnimationSequence.Kill();
  // The killed slide will not do this itself. The early return above leaves the lock alone when
  // there is no slide, as a flight holds it under the same owner.
  _locker->RemoveFlyLock(this);
}

void CellAnimations::FlyToBoard(engine::Node& animationParent, int delayId, bool mustLock) {
  BeginFlight(animationParent, mustLock);
  // The locks are already held during the wait: with `delayId` 3 the tile stays put for 3 * 0.04 =
  // 0.12 s, locked all the while.
  FlyHome(static_cast<float>(delayId) * kStagger, Timing::FlyDuration);
}

void CellAnimations::SwapAnimated(engine::Node& animationParent) {
  BeginFlight(animationParent, false);
  FlyHome(0, Timing::LetterSwapDuration);
}

void CellAnimations::FlyHome(float delay, float duration) {
  // The new slot must be set on the cell before the call, because the target is taken from it
  // here.
  const CellHolder& slot = _cell->HolderParent();
  _destination = slot.GetNode().ToWorld(slot.CellAnchoredPosition());
  _flyAnimationSequence = Sequence(this)
                              .Wait(delay)
                              .Append(Tweens::MoveWorld(GetNode(), _destination, duration).Eased(Ease::Linear))
                              .Join(Tweens::Scale(GetNode(), slot.BoardScale(), duration).Eased(Ease::Linear))
                              .OnComplete([this] {
                                // The slot is read again on landing, so the tile becomes a child
                                // of the slot it has by then.
                                const CellHolder& home = _cell->HolderParent();
                                GetNode().SetParent(&home.GetNode(), Keep::Local);
                                GetNode().SetAnchoredPosition(home.CellAnchoredPosition());
                                // In flight the tile itself has to take on the board's scale;
                                // inside the slot it inherits it. On a board scaled to 0.8 it
                                // flies to 0.8 and then rests at 1.
                                GetNode().SetScale(1);
                                EndFlight();
                              });
}

void CellAnimations::BeginFlight(engine::Node& animationParent, bool lockBoard) {
  // The flag is set here but not cleared, so a flight that replaces a locking one inherits the
  // duty to unlock.
  if (lockBoard) {
    _flightLocksBoard = true;
    LockBoard();
  }
  // Taken before the old sequences are killed, so a change of course leaves no moment without the
  // lock.
  _locker->AddFlyLock(this);
  _lockedByAnimation = true;
  _deckAnimationSequence.Kill();
  _flyAnimationSequence.Kill();
  GetNode().SetParent(&animationParent, Keep::World);
}

void CellAnimations::EndFlight() {
  _lockedByAnimation = false;
  _locker->RemoveFlyLock(this);
  // Clears the flag as it reads it. A flight that did not take the board lock leaves it alone,
  // since a shake or flip of this tile may hold it.
  if (std::exchange(_flightLocksBoard, false)) UnlockBoard();
}

void CellAnimations::ShakeAnimation() {
  using namespace ui::DesignConstants::ShakeAnimation;
  const float x = GetNode().AnchoredPosition().x;
  // The swings are relative to the present x, but the last step goes to 0, the x that
  // `CellAnchoredPosition` gives a tile in its slot. A shake restarted off centre thus still ends
  // in the middle.
  const std::pair<float, float> steps[] = {{x - FirstStepOffsetX, FirstStepShakeDuration},
                                           {x + FirstStepOffsetX, FirstStepShakeDuration},
                                           {x - SecondStepOffsetX, SecondStepShakeDuration},
                                           {x + SecondStepOffsetX, SecondStepShakeDuration},
                                           {0, ThirdStepShakeDuration}};
  LockBoard();
  _shakeSequence.Kill();
  const Sequence shake(this);
  for (const auto& [to, seconds] : steps) {
    shake.Append(Tweens::MoveX(GetNode(), to, seconds).Eased(ui::DesignConstants::Default));
  }
  _shakeSequence = shake.OnComplete([this] { UnlockBoard(); });
}

void CellAnimations::ShowPressed(bool isPressed) {
  constexpr float kPressedScale = 0.93f;
  // Only the face shrinks. The node's own scale belongs to the flights and slides.
  _frontRect->SetScale(isPressed ? kPressedScale : 1);
}

void CellAnimations::LockBoard() {
  _locker->AddBoardAnimationLock(this);
}

void CellAnimations::UnlockBoard() {
  _locker->RemoveBoardAnimationLock(this);
}

}  // namespace tessaly::game_screen
