/*
 * Builds a mapping from position, angle and scale, and undoes one through its determinant.
 */
#include "engine/math/affine.h"

#include "engine/math/scalar.h"

namespace tessaly::engine {

Affine Affine::Compose(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cosine = std::cos(degrees * kRadiansPerDegree);
  const float sine = std::sin(degrees * kRadiansPerDegree);
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  // Rejects zero, subnormal, infinite and NaN determinants before dividing.
  if (!std::isnormal(determinant)) return {{}, {}, {}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // Needs the inverted axes: scale 2 with origin (6, 0) gives axes of 0.5 and origin (-3, 0).
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

}  // namespace tessaly::engine
