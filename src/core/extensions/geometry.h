#pragma once

#include <cmath>

#include "engine/math/vector.h"

namespace tessaly::core {

/// The comparisons are strict: a difference of exactly `epsilon` is unequal.
inline constexpr float kEpsilon = 1e-5f;

inline bool EqualsX(engine::Vec3 vector, engine::Vec3 target, float epsilon = kEpsilon) {
  return std::abs(vector.x - target.x) < epsilon;
}
inline bool EqualsY(engine::Vec3 vector, engine::Vec3 target, float epsilon = kEpsilon) {
  return std::abs(vector.y - target.y) < epsilon;
}
inline bool EqualsZ(engine::Vec3 vector, engine::Vec3 target, float epsilon = kEpsilon) {
  return std::abs(vector.z - target.z) < epsilon;
}
inline bool EqualsXY(engine::Vec2 vector, engine::Vec2 target, float epsilon = kEpsilon) {
  return std::abs(vector.x - target.x) < epsilon && std::abs(vector.y - target.y) < epsilon;
}
inline bool EqualsXY(engine::Vec3 vector, engine::Vec3 target, float epsilon = kEpsilon) {
  return EqualsXY(vector.XY(), target.XY(), epsilon);
}
inline bool EqualsXYZ(engine::Vec3 vector, engine::Vec3 target, float epsilon = kEpsilon) {
  return EqualsXY(vector, target, epsilon) && EqualsZ(vector, target, epsilon);
}

/// An upright box by its centre and its half-sizes.
struct Box {
  engine::Vec3 center;
  engine::Vec3 extents;

  constexpr engine::Vec3 Min() const { return center - extents; }
  constexpr engine::Vec3 Max() const { return center + extents; }
};

/// Edges belong to a box, and depth is ignored.
bool ContainsXY(const Box& box, engine::Vec3 point);
/// With `moving` shifted by `addPosition`.
bool IntersectsXY(const Box& fixed, const Box& moving, engine::Vec3 addPosition = {});

/// When a move by `addPosition` along the unit axis `direction` would take `moving` up to `fixed`, the move that stops
/// just short of it. Otherwise, and for any other direction, zero.
engine::Vec3 AllowableDistanceXY(const Box& fixed, const Box& moving, engine::Vec3 addPosition, engine::Vec2 direction);

}  // namespace tessaly::core
