/*
 * Changes a number on a label in two steps: the old text fades out and is replaced while
 * invisible, and the new one fades in as it grows from nothing. Both components build their
 * sequence from the same two helpers. They keep it in `_change`, so that a new call can stop the
 * one before.
 */
#include "game_screen/counters/number_animations.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "ui/design/design_constants.h"

namespace tessaly::game_screen {
namespace {

namespace Tweens = engine::Tweens;
namespace Design = ui::DesignConstants;

/// Fades the old number out, and leaves the new one at no size for `PopIn`.
engine::Tween FadeOutAndReplace(engine::Label& label, int number, float seconds) {
  // The callback holds the label by reference, so the label has to outlive the tween.
  return Tweens::Fade(label, 0, seconds).Eased(Design::Default).OnComplete([&label, number] {
    label.GetNode().SetScale(0);
    label.SetText(std::to_string(number));
  });
}

engine::Tween PopIn(engine::Label& label, float seconds) {
  return engine::Sequence(label)
      .Append(Tweens::Fade(label, 1, seconds).Eased(Design::Default))
      .Join(Tweens::Scale(label.GetNode(), 1, seconds).Eased(Design::CountersFadeInCurve));
}

}  // namespace

void NeutralTilesAnimation::Describe(base::Fields& fields) {
  fields.Required("tilesText", _tilesText);
  fields.Required("glare", _glare);
}

void NeutralTilesAnimation::Play(int tiles) {
  namespace Timing = Design::NeutralTilesAnimation;
  // A change still running is stopped first, or its callback could write an older number over the
  // new one.
  _change.Kill();
  _glare->SetAnchoredPosition({Timing::GlareStartPos, _glare->AnchoredPosition().y});
  _change = engine::Sequence(this)
                .Append(Tweens::MoveX(_glare, Timing::GlareEndPos, Timing::GlareMoveDuration).Eased(Design::EaseBoth))
                .Insert(Timing::FadeDelay, FadeOutAndReplace(*_tilesText, tiles, Timing::FadeOutDuration))
                .Append(PopIn(*_tilesText, Timing::FadeInDuration));
}

void RoundsAnimation::Describe(base::Fields& fields) {
  fields.Required("currentRoundsText", _currentRoundsText);
}

void RoundsAnimation::Play(int rounds) {
  namespace Timing = Design::RoundsAnimation;
  _change.Kill();
  _change = engine::Sequence(this)
                .Append(FadeOutAndReplace(*_currentRoundsText, rounds, Timing::FadeOutDuration))
                .Append(PopIn(*_currentRoundsText, Timing::FadeInDuration));
}

}  // namespace tessaly::game_screen
