/*
 * Converts the star between the shell's four world corners and the module's two viewport points,
 * using the screen camera as it stands at the call.
 */
#include "shell/features/daily_challenge/star_corners.h"

#include <algorithm>

#include "engine/canvas/screen_camera.h"

namespace tessaly::shell {

daily_challenge::StarViewportCorners ToStarViewportCorners(const StarCorners& worldCorners) {
  // A mirrored window turns its corners round, so the lowest and highest of each axis are taken.
  engine::Vec2 low = engine::ScreenCamera::WorldToViewport(worldCorners[0]);
  // Both start from the first corner, so no sentinel values are needed. Corners at (0.6, 0.4),
  // (0.5, 0.4), (0.5, 0.5) and (0.6, 0.5) give low (0.5, 0.4) and high (0.6, 0.5).
  engine::Vec2 high = low;
  for (const engine::Vec2& corner : worldCorners) {
    const engine::Vec2 point = engine::ScreenCamera::WorldToViewport(corner);
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return {low, high};
}

StarCorners ToStarWorldCorners(const daily_challenge::StarViewportCorners& viewportCorners) {
  const auto [low, high] = viewportCorners;
  using engine::ScreenCamera::ViewportToWorld;
  // Goes round the rectangle, so neighbours in the array share an edge.
  return {ViewportToWorld(low), ViewportToWorld({low.x, high.y}), ViewportToWorld(high),
          ViewportToWorld({high.x, low.y})};
}

}  // namespace tessaly::shell
