/*
 * Drives one image's alpha: enabling starts a fade from zero that hands over to an endless
 * back-and-forth pulse, and disabling kills both tweens.
 */
#include "preparation_event/ui/scene/item_shine.h"

#include "engine/tween/tweens.h"

namespace tessaly::preparation_event {

void EventPreparationItemShine::Describe(base::Fields& fields) {
  fields.Required("image", _image);
  fields.Optional("pulsationDuration", _pulsationDuration);
  fields.Optional("pulsationAlpha", _pulsationAlpha);
}

void EventPreparationItemShine::OnEnable() {
  _image->SetAlpha(0);
  // Stop does not complete the tweens, so the alpha just set to zero stays and no earlier pulse
  // competes with the new fade.
  Stop();
  _showTween = engine::Tweens::Fade(*_image, 1, 0.4f).OnComplete(*this, [this] { Pulse(); });
}

void EventPreparationItemShine::Pulse() {
  _loopTween = engine::Tweens::Fade(*_image, _pulsationAlpha, _pulsationDuration)
                   .Looped(engine::Tween::kForever, engine::LoopMode::BackAndForth);
}

void EventPreparationItemShine::Stop() {
  // Killed without completion, the picture keeps the alpha it has now.
  _showTween.Kill();
  _loopTween.Kill();
}

}  // namespace tessaly::preparation_event
