/*
 * Rebuilds a graphic's mesh as a strip of coloured quads over its local rectangle. ModifyMesh gets
 * the points from the subclass, saves the UV box and texture of the old geometry, clears it and
 * adds two vertices per point; the blend between points comes from interpolating vertex colours.
 * The themed subclass resolves its colour keys on each call, so it uses the theme of that moment.
 */
#include "ui/gradients/axis_gradient.h"

#include "base/errors.h"
#include "engine/math/scalar.h"
#include "engine/scene/node.h"

namespace tessaly::ui {
namespace {

using engine::Vec2;

engine::Rect GetUV0Coordinates(const engine::Mesh& mesh) {
  // Needs at least one vertex; ModifyMesh returns early for an empty mesh.
  Vec2 min = mesh.vertices.front().uv;
  Vec2 max = min;
  for (const engine::Vertex& vertex : mesh.vertices) {
    min = {std::min(min.x, vertex.uv.x), std::min(min.y, vertex.uv.y)};
    max = {std::max(max.x, vertex.uv.x), std::max(max.y, vertex.uv.y)};
  }
  return engine::Rect::FromCorners(min, max);
}

/// The place in a unit square that lies `along` the gradient, on one `side` of it.
Vec2 UnitPlace(ZorGradientType type, float along, float side) {
  if (type == ZorGradientType::HorizontalLinear) return {along, side};
  if (type == ZorGradientType::VerticalLinear) return {side, along};
  throw base::ArgumentOutOfRangeError("no gradient type " + base::EnumName(type));
}

}  // namespace

void ZorBaseGradientMeshEffect::ModifyMesh(engine::Mesh& mesh) {
  const GradientPoints points = GetGradientData();
  if (points.size() < 2 || mesh.vertices.empty()) return;

  const engine::Rect rect = GetNode().LocalRect();
  // The UV box and the texture must be read before Clear drops the geometry they come from.
  const engine::Rect uv = GetUV0Coordinates(mesh);
  const auto texture = mesh.runs.empty() ? nullptr : mesh.runs.front().texture;
  mesh.Clear();
  mesh.UseTexture(texture);

  for (const ZorGradientPoint& point : points) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const float side : {0, 1}) {
      const Vec2 place = UnitPlace(GetGradientType(), engine::Clamp01(point.Position), side);
      mesh.vertices.push_back(
          {rect.Min() + rect.Size() * place, uv.Min() + uv.Size() * place, engine::Color32::From(point.Color)});
    }
    if (first == 0) continue;
    // For the second point `first` is 2, and the triangles 0, 1, 3 and 3, 2, 0 fill the quad
    // between the two points.
    mesh.AddTriangle(first - 2, first - 1, first + 1);
    mesh.AddTriangle(first + 1, first, first - 2);
  }
}

void ZorThemedGradientMeshEffect::Describe(base::Fields& fields) {
  ThemedEffect::Describe(fields);
  fields.Optional("scriptable", _dataScriptable);
}

void ZorThemedGradientMeshEffect::SetDataScriptable(const base::Ref<ZorThemedGradientScriptable>& asset) {
  _dataScriptable = asset;
  SetDirty();
}

GradientPoints ZorThemedGradientMeshEffect::GetGradientData() const {
  // Without an asset the empty list makes ModifyMesh leave the mesh as it is.
  return _dataScriptable ? ResolveColors(_dataScriptable->Points) : GradientPoints();
}

ZorGradientType ZorThemedGradientMeshEffect::GetGradientType() const {
  return _dataScriptable ? _dataScriptable->Type : ZorGradientType::HorizontalLinear;
}

}  // namespace tessaly::ui
