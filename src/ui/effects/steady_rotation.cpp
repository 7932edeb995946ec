/*
 * Keeps a node turning with one endless tween that is paused and resumed as the component is
 * switched off and on.
 */
#include "ui/effects/steady_rotation.h"

#include "base/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::ui {

void SteadyRotation::Describe(base::Fields& fields) {
  fields.Optional("degreePerSecond", _degreePerSecond);
}

void SteadyRotation::OnEnable() {
  // After the first enabling the tween exists already; a second one would turn the node as well.
  if (_tween.IsActive()) {
    _tween.Resume();
    return;
  }
  // Each loop lasts one second, so the angle per loop equals the speed: 90 adds 90 degrees a loop.
  _tween = engine::Tweens::Turn(GetNode(), _degreePerSecond, 1, engine::Rotate::Beyond360)
               .Relative()
               .Eased(engine::Ease::Linear)
               .Looped(engine::Tween::kForever, engine::LoopMode::Incremental);
}

void SteadyRotation::OnDestroy() {
  _tween.Kill(_ending == Ending::Complete);
  _tween = {};
}

}  // namespace tessaly::ui
