#pragma once

#include "engine/scene/component.h"

namespace tessaly::game_screen {

/// The shine that crosses a tile when the letter values are introduced.
class ExtraPointsAnimationFlare final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// The part that moves.
  engine::Node& FlareRect() const { return *_flareRect; }
  void SetPositionX(float posX);
  void SetScale(float scale);
  /// Makes it cover its parent.
  void SetRootParams();

 private:
  base::Ref<engine::Node> _flareRect;
};

}  // namespace tessaly::game_screen
