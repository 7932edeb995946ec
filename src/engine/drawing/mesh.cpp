/*
 * Collects vertices, triangle indices and the texture runs that divide the indices. A run reaches
 * to the start of the next, so `UseTexture` must come before the triangles it is meant for.
 */
#include "engine/drawing/mesh.h"

namespace tessaly::engine {

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
  runs.clear();
}

void Mesh::UseTexture(const base::Ref<Texture>& texture) {
  const auto next = static_cast<std::uint32_t>(indices.size());
  // A run that got no triangles is dropped: A with triangles, then B, then A again leaves the
  // single run of A.
  if (!runs.empty() && runs.back().firstIndex == next) runs.pop_back();
  if (runs.empty() || runs.back().texture != texture) runs.push_back({texture, next});
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // Triangles added before any `UseTexture` still need a run, here the untextured one from index
  // 0.
  if (runs.empty()) runs.emplace_back();
  indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color32 color) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {{rect.Min(), uv.Min(), color},
                                   {{rect.x, rect.Max().y}, {uv.x, uv.Max().y}, color},
                                   {rect.Max(), uv.Max(), color},
                                   {{rect.Max().x, rect.y}, {uv.Max().x, uv.y}, color}});
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

}  // namespace tessaly::engine
