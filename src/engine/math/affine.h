#pragma once

#include "engine/math/vector.h"

namespace tessaly::engine {

/// A mapping of the plane, given by where it takes the two unit vectors and the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns counter-clockwise, then moves.
  static Affine Compose(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 Point(Vec2 point) const { return Direction(point) + origin; }
  /// Negative when the mapping mirrors.
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// A mapping that flattens the plane has no inverse; the result then takes everything to the origin.
  Affine Inverse() const;

  /// `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }
  bool operator==(const Affine&) const = default;
};

}  // namespace tessaly::engine
