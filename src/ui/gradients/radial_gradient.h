#pragma once

#include "engine/scene/asset.h"
#include "ui/gradients/gradient_point.h"
#include "ui/gradients/mesh_effect.h"

namespace tessaly::ui {

template <class Point>
struct RadialGradientAsset : engine::DataAsset {
  /// Vertices in each ring.
  std::uint32_t PointsCount = 72;
  std::vector<Point> Points;

  void Describe(base::Fields& fields) override {
    fields.Optional("pointsCount", PointsCount);
    fields.Required("points", Points);
  }
};

struct ZorRadialGradientScriptable final : RadialGradientAsset<ZorGradientPoint> {};
struct ZorThemesRadialGradientScriptable final : RadialGradientAsset<ZorThemedGradientPoint> {};

/// Replaces a graphic's geometry by rings of the ellipse inside its rectangle: the first point is the centre, and
/// nothing is drawn outside the last. It needs two points, and three vertices a ring.
class ZorBaseRadialGradientMeshEffect : public MeshEffect {
 public:
  void ModifyMesh(engine::Mesh& mesh) override;

 protected:
  virtual GradientPoints GetGradientData() const = 0;
  virtual std::uint32_t GetPointsCount() const = 0;
};

class ZorRadialGradientMeshEffect final : public ZorBaseRadialGradientMeshEffect {
 public:
  base::Ref<ZorRadialGradientScriptable> Scriptable;

  void Describe(base::Fields& fields) override { fields.Optional("scriptable", Scriptable); }

 private:
  GradientPoints GetGradientData() const override { return Scriptable ? Scriptable->Points : GradientPoints(); }
  std::uint32_t GetPointsCount() const override { return Scriptable ? Scriptable->PointsCount : 0; }
};

class ZorThemedRadialGradientMeshEffect final : public ThemedEffect<ZorBaseRadialGradientMeshEffect> {
 public:
  base::Ref<ZorThemesRadialGradientScriptable> Scriptable;

  void Describe(base::Fields& fields) override;

 private:
  GradientPoints GetGradientData() const override;
  std::uint32_t GetPointsCount() const override { return Scriptable ? Scriptable->PointsCount : 0; }
};

}  // namespace tessaly::ui
