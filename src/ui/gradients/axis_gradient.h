/*
 * Defines the assets that hold a gradient's direction and points, and the effects that draw them.
 * ModifyMesh in the base class does the geometry and gets points and direction through two virtual
 * calls, so a subclass only decides where they come from: colours as stored, or theme keys turned
 * into colours.
 */
#pragma once

#include "engine/scene/asset.h"
#include "ui/gradients/gradient_point.h"
#include "ui/gradients/mesh_effect.h"

namespace tessaly::ui {

/// From left to right, or from the bottom up.
enum class ZorGradientType { HorizontalLinear, VerticalLinear };
TESSALY_ENUM_NAMES(ZorGradientType, HorizontalLinear, VerticalLinear)

template <class Point>
struct AxisGradientAsset : engine::DataAsset {
  ZorGradientType Type = ZorGradientType::HorizontalLinear;
  // ModifyMesh joins neighbours in list order and does not sort, so the positions should ascend.
  std::vector<Point> Points;

  void Describe(base::Fields& fields) override {
    fields.Optional("gradientType", Type);
    fields.Required("points", Points);
  }
};

struct ZorGradientScriptable final : AxisGradientAsset<ZorGradientPoint> {};
struct ZorThemedGradientScriptable final : AxisGradientAsset<ZorThemedGradientPoint> {};

/// Replaces a graphic's geometry by bands across its rectangle, from the first point to the last. With fewer than two
/// points it changes nothing.
class ZorBaseGradientMeshEffect : public MeshEffect {
 public:
  void ModifyMesh(engine::Mesh& mesh) override;

 protected:
  // Called once per ModifyMesh and returned by value, so a subclass may build the list on the
  // spot.
  virtual GradientPoints GetGradientData() const = 0;
  // Called for each new vertex, and only after GetGradientData gave at least two points.
  virtual ZorGradientType GetGradientType() const = 0;
};

class ZorGradientMeshEffect final : public ZorBaseGradientMeshEffect {
 public:
  base::Ref<ZorGradientScriptable> Scriptable;

  void Describe(base::Fields& fields) override { fields.Optional("scriptable", Scriptable); }

 private:
  GradientPoints GetGradientData() const override { return Scriptable ? Scriptable->Points : GradientPoints(); }
  // `ZorGradientType()` is the zero value, HorizontalLinear.
  ZorGradientType GetGradientType() const override { return Scriptable ? Scriptable->Type : ZorGradientType(); }
};

class ZorThemedGradientMeshEffect final : public ThemedEffect<ZorBaseGradientMeshEffect> {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<ZorThemedGradientScriptable>& DataScriptable() const { return _dataScriptable; }
  void SetDataScriptable(const base::Ref<ZorThemedGradientScriptable>& asset);

 private:
  GradientPoints GetGradientData() const override;
  ZorGradientType GetGradientType() const override;

  base::Ref<ZorThemedGradientScriptable> _dataScriptable;
};

}  // namespace tessaly::ui
