/*
 * Draws a share of the target score by moving one horizontal anchor of a rect, and sweeps a light
 * over it. The percentage setters stop both tweens before they fill at once or over time, and the
 * tip appears when the bar is full. `Fill` reads the share back from the two anchors, which works
 * as long as the outer one stays on its edge of the parent.
 */
#include "game_screen/counters/progress_bar.h"

#include "engine/math/scalar.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "game/rules/game_constants.h"

namespace tessaly::game_screen {
namespace {

namespace Tweens = engine::Tweens;

float FillOf(float percentage) {
  // A full bar ends at the middle: 0.6 gives 0.3 of the parent, and 1.2 is clamped and gives 0.5.
  return 0.5f * engine::Clamp01(percentage);
}

}  // namespace

void ProgressBar::Describe(base::Fields& fields) {
  fields.Required("rect", _rect);
  fields.Required("isLeft", _isLeft);
  fields.Required("tip", _tip);
  fields.Optional("glow", _glow);
}

float ProgressBar::Width() const {
  return _rect->Size().x;
}

void ProgressBar::SetPercentageNow(float percentage) {
  StopAnimations();
  SetFill(FillOf(percentage));
  _tip->SetActive(percentage >= 1);
}

void ProgressBar::SetPercentageAnimated(float percentage, float delay, float duration) {
  StopAnimations();
  _progressTween = Tweens::Value(this, Fill(), FillOf(percentage), duration, [this](float fill) { SetFill(fill); })
                       .Delayed(delay)
                       .OnComplete([this, percentage] { _tip->SetActive(percentage >= 1); });
}

void ProgressBar::SetGlow(bool isGlow) {
  namespace Animations = game::GameConstants::Animations;
  // A sweep in progress is left alone, so repeated calls don't restart it.
  if (!_glow || (isGlow && _glowTween.IsPlaying())) return;
  _glowTween.Kill();
  _glow->SetActive(isGlow);
  if (!isGlow) return;

  const float width = Width();
  // If the button's glow took 3 s and the sweep 1 s, the rests would be 1 s each and the loop 3 s,
  // as long as the button's.
  const float rest = (Animations::SubmitButtonGlowDuration - Animations::ProgressHighlightGlowDuration) / 2;
  const auto rewind = [this, width] { _glow->SetAnchoredPosition({-width, 0}); };
  _glow->SetSize(_rect->Size());
  rewind();
  _glowTween =
      engine::Sequence(this)
          .Wait(rest)
          .Append(Tweens::MoveX(_glow, width, Animations::ProgressHighlightGlowDuration).Eased(engine::Ease::Linear))
          .Wait(rest)
          .Looped(engine::Tween::kForever)
          .OnLoop(rewind);
}

void ProgressBar::StopAnimations() {
  SetGlow(false);
  _progressTween.Kill();
}

float ProgressBar::Fill() const {
  return _rect->AnchorMax().x - _rect->AnchorMin().x;
}

void ProgressBar::SetFill(float fill) {
  if (_isLeft) {
    _rect->SetAnchorMax({fill, 1});
  } else {
    // The right bar grows leftwards: a fill of 0.3 puts its left edge at 0.7.
    _rect->SetAnchorMin({1 - fill, 0});
  }
}

}  // namespace tessaly::game_screen
