#pragma once

#include "engine/scene/component.h"

namespace tessaly::engine {
class RawImage;
class TextureCamera;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// Shows in a raw image what a camera films, on a transparent texture of the image's size.
class RawImageUtils : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  virtual void RenderOneFrame();
  virtual void StartRender();
  /// Deactivates both the image and the camera's root.
  virtual void StopRender();
  void RenderForSeconds(float seconds, bool isRealtime);
  /// Makes the texture; false when it would be 3 pixels or less on a side.
  virtual bool Initialize();

 protected:
  /// Gives the image and the camera a transparent texture of that size, keeping one that has it already; false when
  /// it would be 3 pixels or less on a side.
  bool PrepareTexture(int width, int height);

  base::Ref<engine::RawImage> _rawImage;
  base::Ref<engine::TextureCamera> _targetCamera;
  base::Ref<engine::Node> _targetCameraRoot;

 private:
  float _textureScaleFactor = 1;
};

}  // namespace tessaly::ui
