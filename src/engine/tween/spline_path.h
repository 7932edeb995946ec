#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace tessaly::engine {

/// A Catmull-Rom spline through points, walked by distance.
class SplinePath {
 public:
  /// Needs at least one point.
  explicit SplinePath(const std::vector<Vec2>& points);

  /// The point at a share of the whole length, which is clamped to 0..1.
  Vec2 At(float share) const;

 private:
  struct Sample {
    Vec2 point;
    float distance = 0;
  };

  std::vector<Sample> _samples;
};

}  // namespace tessaly::engine
