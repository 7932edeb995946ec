#pragma once

#include <array>
#include <span>

#include "engine/drawing/mesh.h"

namespace tessaly::engine {

/// The side of a line through `point` that `normal` points into.
struct HalfPlane {
  Vec2 point;
  Vec2 normal;

  /// Negative outside; a distance when the normal is one unit long.
  float DepthOf(Vec2 position) const { return Dot(position - point, normal); }
};

/// What up to four straight cuts leave of a triangle, with texture coordinates and colours carried along.
class Polygon {
 public:
  Polygon(const Vertex& a, const Vertex& b, const Vertex& c) : _corners{a, b, c} {}

  void CutTo(const HalfPlane& side);
  /// Appends the corners, and the triangles between them.
  void AppendTo(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) const;

 private:
  std::array<Vertex, 8> _corners;
  std::size_t _count = 3;
};

/// The four sides whose common part is `rect`.
std::array<HalfPlane, 4> SidesOf(const Rect& rect);

}  // namespace tessaly::engine
