#pragma once

#include "engine/drawing/input_blocker.h"
#include "engine/scene/component.h"

namespace tessaly::ui {

/// Makes one unit of the root canvas on its node one point of the device.
class CanvasScalerUtil final : public engine::Component {
 public:
  /// Keeps the authored resolution when the device reports a scale of 0. Throws when the native class is missing.
  void ApplyReferenceResolution();

 private:
  void OnCreate() override { ApplyReferenceResolution(); }
};

/// Keeps the canvas on its node fitted to the screen's camera, also across scene loads.
class SetupCameraToCanvas : public engine::Component {
 private:
  void OnCreate() override;
  void Bind();
};

/// There is one camera, so binding to the main one is the same thing.
class SetupMainCameraToCanvas final : public SetupCameraToCanvas {};

/// Draws nothing, and catches touches.
class EmptyGraphic : public engine::InputBlocker {};

}  // namespace tessaly::ui
