/*
 * Clips a mesh's triangles against half-planes until only the filled share is left. A horizontal
 * or vertical fill takes one straight cut, while a radial one takes a wedge around the centre and
 * adds a fading strip along its moving edge. The pieces are gathered in a second mesh, so the
 * source stays intact while it is read.
 */
#include "engine/drawing/image_fill.h"

#include "engine/drawing/polygon.h"
#include "engine/math/scalar.h"

namespace tessaly::engine {
namespace {

// Keeps the part of each triangle that lies within all of `sides`. It appends, so a shape that is
// not convex can be put together from several calls.
void AddCut(Mesh& target, const Mesh& source, std::initializer_list<HalfPlane> sides) {
  for (std::size_t i = 0; i + 2 < source.indices.size(); i += 3) {
    const auto corner = [&](std::size_t offset) { return source.vertices[source.indices[i + offset]]; };
    Polygon polygon(corner(0), corner(1), corner(2));
    for (const HalfPlane& side : sides) polygon.CutTo(side);
    polygon.AppendTo(target.vertices, target.indices);
  }
}

HalfPlane FilledSide(const ImageFill& fill, const Rect& rect) {
  const Axis axis = fill.method == FillMethod::Horizontal ? Axis::Horizontal : Axis::Vertical;
  const bool isReversed = fill.origin == (axis == Axis::Horizontal ? FillOrigin::Right : FillOrigin::Top);
  // The point lies on the diagonal, but only its coordinate along `axis` matters. From x 0 to 200
  // an amount of 0.25 cuts at 50 and keeps the left; with the origin at the right it cuts at 150
  // and keeps the right.
  HalfPlane side{Lerp(rect.Min(), rect.Max(), isReversed ? 1 - fill.amount : fill.amount), {}};
  side.normal[axis] = isReversed ? 1 : -1;
  return side;
}

void AddSweep(Mesh& target, const Mesh& source, const ImageFill& fill, const Rect& rect, float feather) {
  const float sense = fill.isClockwise ? -1 : 1;
  // Depends on the order of `FillOrigin`: Bottom, Right, Top and Left become -1/4, 0, 1/4 and 1/2
  // of a turn, counted from the positive x axis.
  const float startTurns = (static_cast<int>(fill.origin) - 1) / 4.0f;
  // The sweep is stretched with the rectangle, so that it passes each corner at an odd eighth.
  const auto rayAt = [&](float amount) {
    const float angle = 2 * kPi * (startTurns + sense * amount);
    const Vec2 ray = Vec2{std::cos(angle), std::sin(angle)} * rect.Size();
    return ray / ray.Length();
  };
  const auto ahead = [&](Vec2 ray) { return HalfPlane{rect.Center(), Vec2{-ray.y, ray.x} * sense}; };
  const auto behind = [&](Vec2 ray) { return ahead(-ray); };

  const Vec2 start = rayAt(0);
  const Vec2 end = rayAt(fill.amount);
  // A wedge beyond half a turn is not convex, so it is made in two pieces: an amount of 0.75 gives
  // the first half turn, then the quarter from 0.5 to 0.75.
  if (fill.amount > 0.5f) {
    AddCut(target, source, {ahead(start)});
    AddCut(target, source, {behind(start), behind(end)});
  } else {
    AddCut(target, source, {ahead(start), behind(end)});
  }

  const HalfPlane cut = ahead(end);
  const std::size_t firstFeathered = target.vertices.size();
  // The third side keeps the strip on the end ray's side of the centre; without it the strip would
  // run on across the opposite half.
  AddCut(target, source, {cut, {cut.point + cut.normal * feather, -cut.normal}, {cut.point, end}});
  for (Vertex& vertex : std::span(target.vertices).subspan(firstFeathered)) {
    // Alpha falls from its full value at the cut to zero at `feather`, so 200 becomes 100 halfway.
    vertex.color.a = RoundToInt(vertex.color.a * InverseLerp(feather, 0, cut.DepthOf(vertex.position)));
  }
}

}  // namespace

void ImageFill::Apply(Mesh& mesh, const Rect& rect, float feather) const {
  if (method == FillMethod::None || amount >= 1) return;
  // With an amount of zero neither branch runs, and the mesh ends up without triangles.
  Mesh filled{.runs = mesh.runs};
  if (amount > 0 && method == FillMethod::Radial) {
    AddSweep(filled, mesh, *this, rect, feather);
  } else if (amount > 0) {
    AddCut(filled, mesh, {FilledSide(*this, rect)});
  }
  mesh = std::move(filled);
}

}  // namespace tessaly::engine
