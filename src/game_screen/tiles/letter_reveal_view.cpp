/*
 * Lays out a lock and a text side by side, scales both to the tile, and plays the opening of the
 * lock as one tween sequence. Init comes first, because SetText and Adapt read the cell config
 * that it stores. SetText measures the lock and the text as they are at that moment, so it has to
 * follow an Adapt for the positions to match the new sizes.
 */
#include "game_screen/tiles/letter_reveal_view.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "game/board/cell_config.h"
#include "game/rules/game_constants.h"

namespace tessaly::game_screen {

namespace Tweens = engine::Tweens;

void LetterRevealView::Describe(base::Fields& fields) {
  fields.Required("text", _text);
  fields.Required("container", _container);
  fields.Required("lock", _lock);
  fields.Required("topLock", _topLock);
  fields.Required("bottomLock", _bottomLock);
}

void LetterRevealView::Init(base::Ref<game::CellConfig> cellConfig) {
  _cellConfig = std::move(cellConfig);
  // Killed before the resets, or a running unlock would go on overwriting them. The lock's
  // horizontal place is not reset here; SetText sets it.
  _unlockSequence.Kill();
  _text->SetAlpha(1);
  _topLock->SetAnchoredPosition({});
  _bottomLock->SetAnchoredPosition({});
  _lock->GetNode().SetScale(1);
  _lock->SetAlpha(1);
}

void LetterRevealView::SetText(std::string text) {
  _text->SetText(std::move(text));
  const float textWidth = _text->PreferredWidth();
  const float lockWidth = _lock->GetNode().Size().x;
  // With a lock of 20, a spacing of 5 and a text of 15 the width is 40, so the lock goes to -10
  // and the text to 12.5, each flush with its end when anchored at the centre.
  const float width = lockWidth + _cellConfig->Spacing + textWidth;
  _container->SetSize(engine::Axis::Horizontal, width);
  _lock->GetNode().SetAnchoredPosition({(lockWidth - width) / 2, 0});
  _text->GetNode().SetAnchoredPosition({(width - textWidth) / 2, 0});
}

void LetterRevealView::Adapt(float fontMultiplier) {
  _text->SetFontSize(_cellConfig->DefaultLetterRevealFontSize * fontMultiplier);
  _lock->GetNode().SetSize(_cellConfig->DefaultLockSize * fontMultiplier);
  _topLock->SetSize(_cellConfig->DefaultTopLockSize * fontMultiplier);
  _bottomLock->SetSize(_cellConfig->DefaultBottomLockSize * fontMultiplier);
}

float LetterRevealView::AnimateUnlock(float initialDelay, const engine::Curve& curve) {
  constexpr float kStep = game::GameConstants::Animations::UnlockTextDuration;
  constexpr float kOverlapWithFlip = 0.2f;
  const float opening = initialDelay + 0.65f;
  _unlockSequence.Kill();
  _unlockSequence = engine::Sequence(this)
                        .CallAt(initialDelay, [this] { SetText("0"); })
                        .Insert(initialDelay + 0.3f, Tweens::Fade(*_text, 0, kStep).Eased(curve))
                        .Insert(initialDelay + 0.5f, Tweens::MoveX(_lock->GetNode(), 0, kStep).Eased(curve))
                        .Insert(opening, Tweens::Scale(_lock->GetNode(), 1.2f, kStep).Eased(curve))
                        .Insert(opening, Tweens::MoveY(_topLock, 1, kStep).Eased(curve))
                        .Insert(opening, Tweens::MoveY(_bottomLock, -2, kStep).Eased(curve))
                        .Insert(initialDelay + 1.15f, Tweens::Fade(_lock, 0, kStep).Eased(curve));
  // The last fade starts latest and lasts as long as the others, so the sequence ends at
  // initialDelay + 1.15 + kStep, and the flip is due 0.2 seconds before that.
  return _unlockSequence.Length() - kOverlapWithFlip;
}

}  // namespace tessaly::game_screen
