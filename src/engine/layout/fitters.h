#pragma once

#include "engine/layout/layout_controller.h"

namespace tessaly::engine {

enum class SizeFit { Unconstrained, Minimum, Preferred };
TESSALY_ENUM_NAMES(SizeFit, Unconstrained, Minimum, Preferred)

/// Gives its node the size that the node's layout elements ask for.
class ContentSizeFitter final : public LayoutController {
 public:
  void Describe(base::Fields& fields) override;

  SizeFit Fit(Axis axis) const { return axis == Axis::Horizontal ? _widthFit : _heightFit; }
  void SetFit(Axis axis, SizeFit fit) { SetLayoutField(axis == Axis::Horizontal ? _widthFit : _heightFit, fit); }

  void ApplyLayout(Axis axis) override;

 private:
  SizeFit _widthFit = SizeFit::Unconstrained;
  SizeFit _heightFit = SizeFit::Unconstrained;
};

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
TESSALY_ENUM_NAMES(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent)

/// Keeps its node at one ratio of width to height. It acts at once, without waiting for a rebuild.
class AspectRatioFitter final : public LayoutController {
 public:
  void Describe(base::Fields& fields) override;

  AspectMode Mode() const { return _mode; }
  void SetMode(AspectMode mode);
  float AspectRatio() const { return _ratio; }
  void SetAspectRatio(float ratio);

  void ApplyLayout(Axis /*axis*/) override { Fit(); }

 protected:
  void OnEnable() override { Fit(); }
  void OnRectSizeChanged() override { Fit(); }
  void OnParentChanged() override { Fit(); }

 private:
  void Fit();
  void FitToParent();

  AspectMode _mode = AspectMode::FitInParent;
  float _ratio = 1;
  bool _isFitting = false;
};

}  // namespace tessaly::engine
