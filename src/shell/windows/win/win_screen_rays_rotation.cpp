/*
 * Starts one endless turn and reuses it when the rays are enabled again, so turns never stack.
 */
#include "shell/windows/win/win_screen_rays_rotation.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::shell {

void WinScreenRaysRotation::OnEnable() {
  if (_rotation.IsActive()) {
    _rotation.Resume();
    return;
  }
  // Each linear one-second loop continues from the last one's angle, which keeps the speed
  // constant.
  _rotation = engine::Tweens::Turn(GetNode(), _degreePerSecond, 1, engine::Rotate::Beyond360)
                  .Eased(engine::Ease::Linear)
                  .Looped(engine::Tween::kForever, engine::LoopMode::Incremental)
                  .TiedTo(this);
}

}  // namespace tessaly::shell
