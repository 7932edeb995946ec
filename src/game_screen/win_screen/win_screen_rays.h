#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Graphic;
}

namespace tessaly::game_screen {

/// Rays of light behind something that can scroll away from them.
class WinScreenRays final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// A world point.
  void SetParentPosition(engine::Vec2 position);
  /// Fades the rays out over the first world unit by which the target is further from the screen's centre than they
  /// are.
  void CalculateRaysAlphaAndPosition(float targetPositionY);

 private:
  std::vector<base::Ref<engine::Graphic>> _raysGraphicList;
  base::Ref<engine::Node> _raysParentTransform;
  /// The rays' full alpha.
  float _spriteRenderAlpha = 1;

  /// Negative until an alpha has been applied.
  float _cachedRaysAlpha = -1;
};

}  // namespace tessaly::game_screen
