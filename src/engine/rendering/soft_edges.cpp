/*
 * Finds the vertices on the mesh's bounding lines, adds a strip of triangles along each outline
 * edge that fades to clear, then draws the original vertices inwards.
 */
#include "engine/rendering/soft_edges.h"

#include <algorithm>

namespace tessaly::engine {

void SoftenEdges(Mesh& mesh, Vec2 pixel) {
  if (mesh.vertices.empty()) return;

  // Towards the outside, for each vertex on the outline: half a pixel along each axis at whose end it lies.
  std::vector<Vec2> outward(mesh.vertices.size());
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    const auto coordinate = [axis](const Vertex& vertex) { return vertex.position[axis]; };
    const auto [low, high] = std::ranges::minmax(mesh.vertices, {}, coordinate);
    // Limited to half the mesh's extent, so that opposite edges of a very thin mesh meet in the
    // middle instead of crossing.
    const float half = std::min(pixel[axis], coordinate(high) - coordinate(low)) / 2;
    const float tolerance = half / 64;
    for (std::size_t index = 0; index < outward.size(); ++index) {
      if (coordinate(mesh.vertices[index]) <= coordinate(low) + tolerance) outward[index][axis] = -half;
      if (coordinate(mesh.vertices[index]) >= coordinate(high) - tolerance) outward[index][axis] = half;
    }
  }

  const auto addClearCopy = [&](std::uint32_t index) {
    Vertex copy = mesh.vertices[index];
    copy.position += outward[index];
    copy.color.a = 0;
    mesh.vertices.push_back(copy);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
  };
  // `count` is read once, so the triangles added below are not visited.
  for (std::size_t corner = 0, count = mesh.indices.size(); corner < count; ++corner) {
    const std::uint32_t from = mesh.indices[corner];
    const std::uint32_t to = mesh.indices[corner % 3 == 2 ? corner - 2 : corner + 1];
    // Positive along an axis only if both ends lie on the same side: (-h, -h) and (h, -h) share
    // the low vertical side, while a diagonal's opposite corners share none.
    const Vec2 agreement = outward[from] * outward[to];
    if (agreement.x <= 0 && agreement.y <= 0) continue;
    const std::uint32_t clearFrom = addClearCopy(from);
    const std::uint32_t clearTo = addClearCopy(to);
    mesh.AddTriangle(from, to, clearTo);
    mesh.AddTriangle(clearTo, clearFrom, from);
  }

  // Last, because the clear copies are placed from the unmoved positions.
  for (std::size_t index = 0; index < outward.size(); ++index) mesh.vertices[index].position -= outward[index];
}

}  // namespace tessaly::engine
