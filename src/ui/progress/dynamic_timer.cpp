/*
 * Builds an endless sequence on each enable, in which the hand waits and then turns; disabling
 * kills it, so the next enable starts again from 0.
 */
#include "ui/progress/dynamic_timer.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::ui {

void DynamicTimer::Describe(base::Fields& fields) {
  fields.Required("arrowDynamic", _arrowDynamic);
  fields.Optional("quarterDuration", _quarterDuration);
  fields.Optional("quarterDelay", _quarterDelay);
  fields.Optional("quarterEase", _quarterEase);
  fields.Optional("isIndependentUpdate", _isIndependentUpdate);
}

void DynamicTimer::OnEnable() {
  _arrowDynamic->SetRotation(0);
  const engine::Sequence round(this);
  // By default a step is 0.7 s of waiting and 0.3 s of turning, so a round takes 4 s. It ends on
  // 0, the same heading as -360, where the next round begins.
  for (const float degrees : {-90, -180, -270, 0}) {
    round.Wait(_quarterDelay)
        .Append(engine::Tweens::Turn(_arrowDynamic, degrees, _quarterDuration).Eased(_quarterEase));
  }
  _animationSequence = round.Looped(engine::Tween::kForever).Unscaled(_isIndependentUpdate);
}

}  // namespace tessaly::ui
