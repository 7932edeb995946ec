/*
 * Builds a fan around the rectangle's centre, then a band of triangles for each further gradient
 * point. Points and ring size come from virtual getters, which the subclasses answer from their
 * asset.
 */
#include "ui/gradients/radial_gradient.h"

#include "engine/math/scalar.h"
#include "engine/scene/node.h"

namespace tessaly::ui {
namespace {

/// Where the ray at `angle` from the centre meets the ellipse of these half axes.
engine::Vec2 OnEllipse(engine::Vec2 halfAxes, float angle) {
  // The ellipse's parameter isn't the ray's angle. With half axes 2 and 1 at 45 degrees it is
  // atan2(2, 1), about 63 degrees, which gives (0.89, 0.89), a point on the 45 degree ray.
  const float parameter = std::atan2(halfAxes.x * std::sin(angle), halfAxes.y * std::cos(angle));
  return halfAxes * engine::Vec2{std::cos(parameter), std::sin(parameter)};
}

}  // namespace

void ZorBaseRadialGradientMeshEffect::ModifyMesh(engine::Mesh& mesh) {
  const GradientPoints points = GetGradientData();
  const std::uint32_t count = GetPointsCount();
  // Comes before `Clear`, so with too little data the graphic keeps its own mesh.
  if (points.size() < 2 || count < 3) return;

  const engine::Rect rect = GetNode().LocalRect();
  mesh.Clear();
  mesh.UseTexture(nullptr);

  // The centre is a ring without a radius.
  for (std::uint32_t ring = 0; ring < points.size(); ++ring) {
    // The first point's position is ignored. The centre still gets `count` vertices, so the index
    // arithmetic below is the same for each ring.
    const float radius = ring == 0 ? 0 : engine::Clamp01(points[ring].Position);
    for (std::uint32_t i = 0; i < count; ++i) {
      const engine::Vec2 rim = OnEllipse(rect.Size() / 2, 2 * engine::kPi * i / count);
      mesh.vertices.push_back({rect.Center() + rim * radius, {}, engine::Color32::From(points[ring].Color)});
    }
    for (std::uint32_t i = 0; ring > 0 && i < count; ++i) {
      const std::uint32_t here = ring * count + i;
      // The remainder closes the ring: with 72 vertices, 71 is followed by 0.
      const std::uint32_t next = ring * count + (i + 1) % count;
      mesh.AddTriangle(next - count, next, here);
      // Left out for ring 1, where both inner corners lie in the centre and the triangle would
      // have no area.
      if (ring > 1) mesh.AddTriangle(here, here - count, next - count);
    }
  }
}

void ZorThemedRadialGradientMeshEffect::Describe(base::Fields& fields) {
  ThemedEffect::Describe(fields);
  fields.Optional("scriptable", Scriptable);
}

GradientPoints ZorThemedRadialGradientMeshEffect::GetGradientData() const {
  return Scriptable ? ResolveColors(Scriptable->Points) : GradientPoints();
}

}  // namespace tessaly::ui
