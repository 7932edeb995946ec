/*
 * Tests upright boxes for overlap in the plane and shortens a move that would reach another box.
 */
#include "core/extensions/geometry.h"

namespace tessaly::core {

namespace {

// Distance left between the boxes, so that they do not touch after the shortened move.
constexpr float kGap = 0.0085f;

bool Points(engine::Vec2 direction, engine::Vec2 axis) {
  // Compares the squared distance, so the direction may be off by about 0.00001.
  return Dot(direction - axis, direction - axis) < 1e-10f;
}

}  // namespace

bool ContainsXY(const Box& box, engine::Vec3 point) {
  // The point is a box without size, so one on an edge counts as inside.
  return IntersectsXY(box, {point, {}});
}

bool IntersectsXY(const Box& fixed, const Box& moving, engine::Vec3 addPosition) {
  const engine::Vec3 min = moving.Min() + addPosition;
  const engine::Vec3 max = moving.Max() + addPosition;
  return fixed.Min().x <= max.x && fixed.Min().y <= max.y && fixed.Max().x >= min.x && fixed.Max().y >= min.y;
}

engine::Vec3 AllowableDistanceXY(const Box& fixed, const Box& moving, engine::Vec3 addPosition,
                                 engine::Vec2 direction) {
  engine::Vec2 distance;
  for (const engine::Axis axis : {engine::Axis::Horizontal, engine::Axis::Vertical}) {
    engine::Vec2 forward;
    forward[axis] = 1;
    const float move = addPosition.XY()[axis];
    if (Points(direction, forward)) {
      const float wall = fixed.Min().XY()[axis];
      const float front = moving.Max().XY()[axis];
      // The result is measured from the present position: with the wall at 5, the front at 3 and a
      // move of 3, it is 1.9915. A front already at the wall gives -0.0085, a small step back.
      if (wall <= front + move) distance[axis] = wall - kGap - front;
    } else if (Points(direction, -forward)) {
      const float wall = fixed.Max().XY()[axis];
      const float front = moving.Min().XY()[axis];
      if (wall >= front + move) distance[axis] = wall + kGap - front;
    }
  }
  return {distance.x, distance.y, 0};
}

}  // namespace tessaly::core
