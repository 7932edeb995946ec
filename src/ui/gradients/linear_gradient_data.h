#pragma once

#include "engine/scene/asset.h"
#include "ui/gradients/gradient_point.h"

namespace tessaly::ui {

/// An angled gradient. The angle, in degrees, is that of its lines of equal colour: at 0 it runs from the bottom up.
class IZorLinearGradientData {
 public:
  virtual ~IZorLinearGradientData() = default;
  virtual float Angle() const = 0;
  virtual GradientPoints Points() const = 0;
};

class ZorLinearGradientData final : public IZorLinearGradientData {
 public:
  void Describe(base::Fields& fields);

  float Angle() const override { return _angle; }
  void SetAngle(float degrees) { _angle = degrees; }
  GradientPoints Points() const override { return _points; }
  void SetPoints(GradientPoints points) { _points = std::move(points); }

 private:
  GradientPoints _points;
  float _angle = 0;
};

class ZorThemedLinearGradientData final : public IZorLinearGradientData {
 public:
  void Describe(base::Fields& fields);

  float Angle() const override { return _angle; }
  void SetAngle(float degrees) { _angle = degrees; }
  const ThemedGradientPoints& ThemePoints() const { return _points; }
  void SetThemePoints(ThemedGradientPoints points) { _points = std::move(points); }
  /// A point whose key misses is transparent black, at position 0.
  GradientPoints Points() const override;

 private:
  ThemedGradientPoints _points;
  float _angle = 0;
};

struct ZorLinearGradientDataSo final : engine::DataAsset {
  ZorLinearGradientData Data;

  void Describe(base::Fields& fields) override { Data.Describe(fields); }
};

struct ZorThemedLinearGradientDataSo final : engine::DataAsset {
  ZorThemedLinearGradientData Data;

  void Describe(base::Fields& fields) override { Data.Describe(fields); }
};

}  // namespace tessaly::ui
