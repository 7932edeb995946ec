/*
 * Walks the whole curve once at construction, storing points along it with the length run up to
 * each. A lookup then needs no curve maths: it turns a share of the length into a distance,
 * searches for the two samples around it and blends between them.
 */
#include "engine/tween/spline_path.h"

#include "engine/math/scalar.h"

namespace tessaly::engine {
namespace {

constexpr int kSamplesPerLeg = 32;

/// Between `b` and `c`.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

}  // namespace

SplinePath::SplinePath(const std::vector<Vec2>& points) : _samples{{points.front()}} {
  for (std::size_t leg = 0; leg + 1 < points.size(); ++leg) {
    const Vec2 from = points[leg];
    const Vec2 to = points[leg + 1];
    // The outer legs are continued in a straight line for their missing neighbour.
    const Vec2 before = leg > 0 ? points[leg - 1] : from * 2 - to;
    const Vec2 after = leg + 2 < points.size() ? points[leg + 2] : to * 2 - from;
    for (int step = 1; step <= kSamplesPerLeg; ++step) {
      const float t = static_cast<float>(step) / kSamplesPerLeg;
      // The end of a leg is taken as given, so rounding in the polynomial cannot move the curve
      // off it.
      const Vec2 point = step == kSamplesPerLeg ? to : CatmullRom(before, from, to, after, t);
      _samples.push_back({point, _samples.back().distance + Distance(_samples.back().point, point)});
    }
  }
}

Vec2 SplinePath::At(float share) const {
  const float distance = Clamp01(share) * _samples.back().distance;
  // The first sample lies at distance 0, so the one found here has another before it. Being
  // strictly further than `distance`, it also leaves a gap above zero to divide by, even where
  // repeated points share a distance.
  const auto next = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
  if (next == _samples.end()) return _samples.back().point;
  const Sample& previous = *(next - 1);
  return Lerp(previous.point, next->point, InverseLerp(previous.distance, next->distance, distance));
}

}  // namespace tessaly::engine
