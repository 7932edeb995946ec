/*
 * Positions and sizes a flare: the X position goes to the inner moving part, while scale and
 * stretch apply to the component's own node.
 */
#include "game_screen/intro/extra_points_animation_flare.h"

#include "engine/scene/node.h"

namespace tessaly::game_screen {

void ExtraPointsAnimationFlare::Describe(base::Fields& fields) {
  fields.Required("flareRect", _flareRect);
}

void ExtraPointsAnimationFlare::SetPositionX(float posX) {
  _flareRect->SetAnchoredPosition(_flareRect->AnchoredPosition().WithX(posX));
}

void ExtraPointsAnimationFlare::SetScale(float scale) {
  GetNode().SetScale(scale);
}

void ExtraPointsAnimationFlare::SetRootParams() {
  GetNode().Stretch();
}

}  // namespace tessaly::game_screen
