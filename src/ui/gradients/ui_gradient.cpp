/*
 * Tints each vertex by its place along a direction through the rectangle's centre.
 */
#include "ui/gradients/ui_gradient.h"

#include "engine/math/scalar.h"
#include "engine/scene/node.h"

namespace tessaly::ui {

void UIGradient::Describe(base::Fields& fields) {
  fields.Optional("color1", Color1);
  fields.Optional("color2", Color2);
  fields.Optional("angle", Angle);
  fields.Optional("ignoreRatio", IgnoreRatio);
}

void UIGradient::ModifyMesh(engine::Mesh& mesh) {
  const engine::Rect rect = GetNode().LocalRect();
  // Both sizes are divisors below.
  if (rect.width == 0 || rect.height == 0) return;

  const float radians = Angle * engine::kRadiansPerDegree;
  engine::Vec2 direction{std::cos(radians), std::sin(radians)};
  if (!IgnoreRatio) {
    // At 200 by 100 and 45 degrees, (0.71, 0.71) becomes (0.35, 0.71), and (0.45, 0.89) at length
    // 1.
    direction.x *= rect.height / rect.width;
    direction = direction.Length() > 1e-5f ? direction / direction.Length() : engine::Vec2();
  }

  for (engine::Vertex& vertex : mesh.vertices) {
    const engine::Vec2 fromCenter = (vertex.position - rect.Center()) / rect.Size();
    // At angle 0 the direction is (1, 0): the top edge, at 0.5, gets blend 1 and so `Color1`, the
    // bottom edge 0 and `Color2`.
    const float blend = direction.y * fromCenter.x + direction.x * fromCenter.y + 0.5f;
    vertex.color = engine::Color32::From(vertex.color.ToColor() * engine::Lerp(Color2, Color1, blend));
  }
}

}  // namespace tessaly::ui
