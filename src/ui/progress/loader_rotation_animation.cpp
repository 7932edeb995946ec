/*
 * Each enable resets the rotation, which the kill on disable may leave part-way, then starts an
 * endless turn whose linear ease keeps the speed even across loops.
 */
#include "ui/progress/loader_rotation_animation.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::ui {

void LoaderRotationAnimation::OnEnable() {
  GetNode().SetRotation(0);
  _spin = engine::Tweens::Turn(GetNode(), -360, _cycleTime, engine::Rotate::Beyond360)
              .Eased(engine::Ease::Linear)
              .Looped(engine::Tween::kForever)
              .Unscaled()
              .TiedTo(this);
}

}  // namespace tessaly::ui
