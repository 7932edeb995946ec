/*
 * Works out upright boxes around node rectangles, in the world or in another node's space, and the
 * overlap of two boxes. The node functions find the transform that applies and leave the box
 * itself to `BoundsOf`.
 */
#include "engine/canvas/bounds.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace tessaly::engine {

// An affine transform keeps the centre in the centre, so only the half extents need work. A 4 by 2
// rectangle turned by 90 degrees has the sides (0, 4) and (-2, 0), so its reach is (1, 2) and its
// box 2 by 4.
Rect BoundsOf(const Rect& rect, const Affine& transform) {
  const Vec2 across = transform.xAxis * rect.width;
  const Vec2 up = transform.yAxis * rect.height;
  const Vec2 reach{(std::abs(across.x) + std::abs(up.x)) / 2, (std::abs(across.y) + std::abs(up.y)) / 2};
  const Vec2 center = transform.Point(rect.Center());
  return Rect::FromCorners(center - reach, center + reach);
}

Rect BoundsIn(const Node& space, const Node& node) {
  if (!node.IsInside(space)) return BoundsOf(node.LocalRect(), space.LocalToWorld().Inverse() * node.LocalToWorld());

  // Staying out of world space keeps the result exact, and right even while `space` is scaled to nothing.
  Affine toSpace;
  for (const Node* step = &node; step && step != &space; step = step->Parent()) {
    // The parent's step goes on the left, so that the node's own transform applies first.
    toSpace = step->LocalToParent() * toSpace;
  }
  return BoundsOf(node.LocalRect(), toSpace);
}

Rect WorldBoundsOf(const Node& node) {
  return BoundsOf(node.LocalRect(), node.LocalToWorld());
}

Vec2 WorldCenterOf(const Node& node) {
  return node.ToWorld(node.LocalRect().Center());
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
  const Vec2 max{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
  // Each axis is clamped by itself. The spans 0 to 2 and 5 to 6 give a start of 5 and a width of
  // 0, and intersecting that again still leaves no width.
  return {min.x, min.y, std::max(0.0f, max.x - min.x), std::max(0.0f, max.y - min.y)};
}

}  // namespace tessaly::engine
