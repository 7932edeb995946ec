/*
 * Loops a half-second fade of one graphic, with a flag that makes a repeated start or stop do
 * nothing.
 */
#include "liveops/postcard/live_ops_postcard_animation.h"

#include "engine/drawing/graphic.h"
#include "engine/tween/tweens.h"

namespace tessaly::liveops {

void LiveOpsPostcardAnimationMock::Describe(base::Fields& fields) {
  fields.Required("postcard", _postcard);
}

void LiveOpsPostcardAnimationMock::StartAnimation() {
  if (_isPlaying) return;
  _isPlaying = true;
  _tween = engine::Tweens::Fade(_postcard, 0, 0.5f)
               .Eased(engine::Ease::InOutBack)
               .Looped(engine::Tween::kForever, engine::LoopMode::Restart)
               .Unscaled();
}

void LiveOpsPostcardAnimationMock::StopAnimation() {
  if (!_isPlaying) return;
  _isPlaying = false;
  _tween.Kill();
  // The loop can be stopped at any point of the fade, so full opacity is put back here.
  _postcard->SetColor(_postcard->GetColor().WithAlpha(1));
}

}  // namespace tessaly::liveops
