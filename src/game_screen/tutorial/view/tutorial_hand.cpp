/*
 * Keeps a fingertip pressing on whatever should be tapped, and carries it from one target to the
 * next. A new request runs a chain: `PlayHide` shrinks and fades the hand, `PlayShow` places and
 * reveals it, and `PlayLoop` repeats the press until something replaces it. One tween handle holds
 * the running link of the chain and is killed before a hide or a show begins, so a newer request
 * takes over from an unfinished one.
 */
#include "game_screen/tutorial/view/tutorial_hand.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "game_screen/match/cell.h"
#include "game_screen/tiles/cell_input_handler.h"
#include "ui/design/design_constants.h"

namespace tessaly::game_screen {
namespace {

namespace Tweens = engine::Tweens;

/// Low enough to leave the target's lettering readable.
constexpr float kTileTargetY = 0.26f;
constexpr float kButtonTargetY = -0.25f;
/// The button is at the foot of the screen, so the hand comes from the side.
constexpr float kButtonTilt = 20;

constexpr float kHiddenScale = 0.3f;
constexpr float kPressedScale = 0.83f;
constexpr float kShowSeconds = 0.4f;
constexpr float kHideSeconds = 0.1f;
constexpr float kPauseSeconds = 0.3f;
constexpr float kPressSeconds = 0.4f;

}  // namespace

void TutorialHand::Describe(base::Fields& fields) {
  fields.Required("group", _group);
}

void TutorialHand::ShowHandAtCellTarget(Cell& cell, float showDelay) {
  // Lifts the click lock only; a drag lock stays as it was.
  cell.InputHandler().SetIsClickLocked(false);
  const Target target{&cell.GetNode(), kTileTargetY};
  // An unseen hand has nothing to hide, so it skips the 0.1 s fade and the 0.3 s pause.
  if (_group->Alpha() == 0) {
    PlayShow(target, showDelay);
  } else {
    PlayHide(target, showDelay);
  }
}

void TutorialHand::ShowHandAtSubmit(engine::Node& sumbitButton, float showDelay) {
  PlayHide({&sumbitButton, kButtonTargetY, kButtonTilt}, showDelay);
}

void TutorialHand::LateUpdate() {
  // The offset is a share of the target's height: on a node 100 units high, 0.26 is 26 units above
  // the pivot and -0.25 is 25 below.
  if (_target.node) GetNode().SetWorldPosition(_target.node->ToWorld({0, _target.y * _target.node->Size().y}));
}

void TutorialHand::PlayHide(const Target& next, float showDelay) {
  // The tile that was tapped flies off without it.
  _target = {};
  _sequence.Kill();
  // The callback copies `next`, since the callers pass a local or a temporary that is gone when
  // the pause ends.
  _sequence = engine::Sequence(this)
                  .Append(Tweens::Scale(GetNode(), kHiddenScale, kHideSeconds).Eased(engine::Ease::Linear))
                  .Join(Tweens::Fade(_group, 0, kHideSeconds).Eased(engine::Ease::Linear))
                  .Wait(kPauseSeconds)
                  .OnComplete([=, this] { PlayShow(next, showDelay); });
}

void TutorialHand::PlayShow(const Target& target, float delay) {
  static const engine::Curve showCurve = ui::DesignConstants::CreateCurve(0.03f, 1.31f, 0.53f, 1.28f);
  _sequence.Kill();
  // Set before the delay, so that the hand is already in place when it starts to appear.
  _target = target;
  GetNode().SetRotation(target.tiltDegrees);
  GetNode().SetScale(kHiddenScale);
  _group->SetAlpha(0);
  _sequence = engine::Sequence(this)
                  .Wait(delay)
                  .Append(Tweens::Scale(GetNode(), 1, kShowSeconds).Eased(showCurve))
                  .Join(Tweens::Fade(_group, 1, kShowSeconds).Eased(showCurve))
                  .OnComplete([this] { PlayLoop(); });
}

void TutorialHand::PlayLoop() {
  // One press takes 0.8 s, half of it down and half back up.
  _sequence = engine::Sequence(this)
                  .Append(Tweens::Scale(GetNode(), kPressedScale, kPressSeconds).Eased(ui::DesignConstants::Default))
                  .Append(Tweens::Scale(GetNode(), 1, kPressSeconds).Eased(ui::DesignConstants::Default))
                  .Looped(engine::Tween::kForever);
}

}  // namespace tessaly::game_screen
