/*
 * Places a group of rays and fades them together as their target moves away.
 */
#include "game_screen/win_screen/win_screen_rays.h"

#include <cmath>

#include "engine/drawing/graphic.h"
#include "engine/math/scalar.h"
#include "engine/scene/node.h"

namespace tessaly::game_screen {

void WinScreenRays::Describe(base::Fields& fields) {
  fields.Required("raysGraphicList", _raysGraphicList);
  fields.Required("raysParentTransform", _raysParentTransform);
  fields.Optional("spriteRenderAlpha", _spriteRenderAlpha);
}

void WinScreenRays::SetParentPosition(engine::Vec2 position) {
  _raysParentTransform->SetWorldPosition(position);
}

void WinScreenRays::CalculateRaysAlphaAndPosition(float targetPositionY) {
  constexpr float kSmallestChange = 0.01f;
  // With the rays at y 1 and the target at 1.25, the rays get 0.75 of their full alpha. A target
  // nearer the centre gives a negative distance, which clamps to full alpha.
  const float distance = std::abs(targetPositionY) - std::abs(_raysParentTransform->WorldPosition().y);
  const float alpha = _spriteRenderAlpha * (1 - engine::Clamp01(distance));
  // Compares with the alpha last applied, so small changes add up until they count.
  if (std::abs(alpha - _cachedRaysAlpha) <= kSmallestChange) return;

  _cachedRaysAlpha = alpha;
  for (const auto& ray : _raysGraphicList) ray->SetColor(_raysGraphicList.front()->GetColor().WithAlpha(alpha));
}

}  // namespace tessaly::game_screen
