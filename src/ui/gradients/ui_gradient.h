#pragma once

#include "ui/gradients/mesh_effect.h"

namespace tessaly::ui {

/// Multiplies a graphic's vertex colours by a blend of two colours. At angle 0 the first is on top, at 90 on the right.
class UIGradient final : public MeshEffect {
 public:
  engine::Color Color1 = engine::Color::White();
  engine::Color Color2 = engine::Color::White();
  float Angle = 0;
  /// Whether the angle is measured as if the rectangle were a square.
  bool IgnoreRatio = true;

  void Describe(base::Fields& fields) override;
  void ModifyMesh(engine::Mesh& mesh) override;

  /// Shows the fields after code has changed them.
  void ManualUpdate() { SetDirty(); }
};

}  // namespace tessaly::ui
