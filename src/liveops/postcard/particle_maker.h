#pragma once

#include "ui/screen/raw_image_utils.h"

namespace tessaly::engine {
class ParticleSystem;
}

namespace tessaly::liveops {

/// Draws a particle effect into a picture of the interface: a camera far off the screen films the effect into a
/// texture that a raw image shows, so that the effect lies in the interface's order and under its clips. The texture
/// follows the size of a reference rectangle, and is kept between renderings while that stays the same.
///
///     - ParticleMaker: {targetCamera: studio, targetCameraRoot: studio, particleSystem: studio/confetti}
class ParticleMaker final : public ui::RawImageUtils {
 public:
  void Describe(base::Fields& fields) override;

  /// Both must outlive the maker's renderings; the screen that shows the picture destroys the maker with itself.
  void SetupRawImageAndReferenceRect(const base::Ref<engine::RawImage>& picture,
                                     const base::Ref<engine::Node>& referenceRect);
  /// Sizes the texture, the picture and the camera's frame after the reference rectangle: a square of its longer side
  /// on a tablet. False when rendering is off or the texture would be 3 pixels or less on a side.
  bool Initialize() override;
  /// For as long as the effect emits and its particles live, at most.
  void RenderForSecondsFromParticles(bool isRealtime);
  const base::Ref<engine::ParticleSystem>& Particles() const { return _particleSystem; }

 private:
  base::Ref<engine::Node> _referenceRect;
  base::Ref<engine::ParticleSystem> _particleSystem;
  /// Interface units a texture pixel; 0 or less switches rendering off.
  float _textureFactor = 0.5f;
};

}  // namespace tessaly::liveops
