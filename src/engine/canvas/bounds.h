#pragma once

#include "engine/math/affine.h"
#include "engine/math/rect.h"

namespace tessaly::engine {

class Node;

/// The upright box around a transformed rectangle.
Rect BoundsOf(const Rect& rect, const Affine& transform);

/// The upright box around `node`'s rectangle, in the local space of `space`.
Rect BoundsIn(const Node& space, const Node& node);

/// The upright box around `node`'s rectangle, and that rectangle's centre, in the world.
Rect WorldBoundsOf(const Node& node);
Vec2 WorldCenterOf(const Node& node);

/// The common part of two rectangles, of no size when there is none.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace tessaly::engine
