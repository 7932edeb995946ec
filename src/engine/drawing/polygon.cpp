/*
 * Clips a triangle against half-planes, one cut at a time, and turns what is left into indexed
 * triangles. Each cut walks the edges that the cut before it left, and fewer than three corners
 * draw nothing.
 */
#include "engine/drawing/polygon.h"

#include "engine/math/scalar.h"

namespace tessaly::engine {
namespace {

/// Always measured from the inside, so that two triangles that share an edge get the very same point.
Vertex Crossing(const Vertex& inside, float insideDepth, const Vertex& outside, float outsideDepth) {
  // The depths have opposite signs, so the divisor is not zero: depths of 3 and -1 give t = 3 / 4.
  const float t = insideDepth / (insideDepth - outsideDepth);
  return {Lerp(inside.position, outside.position, t), Lerp(inside.uv, outside.uv, t),
          Color32::From(Lerp(inside.color.ToColor(), outside.color.ToColor(), t))};
}

}  // namespace

void Polygon::CutTo(const HalfPlane& side) {
  // A copy, because `keep` overwrites `_corners` from the start while the loop still reads the old
  // ones.
  const auto corners = _corners;
  const std::size_t count = std::exchange(_count, 0);
  // Rounding can make a sliver cross the line more than twice.
  const auto keep = [this](const Vertex& corner) {
    if (_count < _corners.size()) _corners[_count++] = corner;
  };
  for (std::size_t i = 0; i < count; ++i) {
    const Vertex& from = corners[i];
    const Vertex& to = corners[(i + 1) % count];
    const float fromDepth = side.DepthOf(from.position);
    const float toDepth = side.DepthOf(to.position);
    // A corner right on the line is kept here, and the strict comparisons below do not add it
    // again as a crossing.
    if (fromDepth >= 0) keep(from);
    if (fromDepth > 0 && toDepth < 0) keep(Crossing(from, fromDepth, to, toDepth));
    if (fromDepth < 0 && toDepth > 0) keep(Crossing(to, toDepth, from, fromDepth));
  }
}

void Polygon::AppendTo(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) const {
  if (_count < 3) return;
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), _corners.begin(), _corners.begin() + _count);
  // A fan around the first corner: four corners give (0, 1, 2) and (0, 2, 3).
  for (std::uint32_t i = 2; i < _count; ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

std::array<HalfPlane, 4> SidesOf(const Rect& rect) {
  return {{{rect.Min(), {1, 0}}, {rect.Min(), {0, 1}}, {rect.Max(), {-1, 0}}, {rect.Max(), {0, -1}}}};
}

}  // namespace tessaly::engine
