#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tessaly::engine {

/// Scales the root canvas on its node so that the reference resolution just fits: the canvas expands along the other
/// axis. Without a scaler, a canvas unit is a pixel.
class CanvasScaler final : public Component {
 public:
  void Describe(base::Fields& fields) override;

  Vec2 ReferenceResolution() const { return _referenceResolution; }
  /// The canvas has its new size when this returns.
  void SetReferenceResolution(Vec2 resolution);

  float ScaleFactorFor(Vec2 screenSize) const;

 protected:
  void OnEnable() override { RefitCanvas(); }
  void OnDisable() override { RefitCanvas(); }

 private:
  void RefitCanvas();

  Vec2 _referenceResolution{390, 844};
};

}  // namespace tessaly::engine
