/*
 * Renders a particle effect into a texture for a raw image. SetupRawImageAndReferenceRect has to
 * supply the picture and rectangle, unless the fields did, before Initialize can size the texture,
 * and RenderForSecondsFromParticles then takes its running time from the effect's own settings.
 */
#include "liveops/postcard/particle_maker.h"

#include <algorithm>

#include "core/screen/screen_utils.h"
#include "engine/drawing/raw_image.h"
#include "engine/drawing/texture_camera.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"

namespace tessaly::liveops {

void ParticleMaker::Describe(base::Fields& fields) {
  fields.Optional("rawImage", _rawImage);
  fields.Optional("referenceRect", _referenceRect);
  fields.Required("targetCamera", _targetCamera);
  fields.Required("targetCameraRoot", _targetCameraRoot);
  fields.Required("particleSystem", _particleSystem);
  fields.Optional("textureFactor", _textureFactor);
}

void ParticleMaker::SetupRawImageAndReferenceRect(const base::Ref<engine::RawImage>& picture,
                                                  const base::Ref<engine::Node>& referenceRect) {
  _rawImage = picture;
  _referenceRect = referenceRect;
}

bool ParticleMaker::Initialize() {
  // Written as a negated comparison, the test turns away a NaN factor as well as 0 and negative
  // ones.
  if (!(_textureFactor > 0) || !_rawImage || !_referenceRect) return false;
  engine::Vec2 size = _referenceRect->Size();
  if (core::ScreenUtils::IsTablet()) {
    const float side = std::max(size.x, size.y);
    size = {side, side};
    _rawImage->GetNode().SetSize(size);
  }
  // The division turns interface units into pixels and the cast drops the fraction: 400 × 300
  // units at a factor of 0.5 need an 800 × 600 texture, or 800 × 800 on a tablet.
  if (!PrepareTexture(static_cast<int>(size.x / _textureFactor), static_cast<int>(size.y / _textureFactor))) {
    return false;
  }
  // The camera films a frame as high as its node, so the effect is laid out in the picture's own units.
  _targetCamera->GetNode().SetSize(size);
  return true;
}

void ParticleMaker::RenderForSecondsFromParticles(bool isRealtime) {
  const engine::ParticleSettings& settings = _particleSystem->Settings();
  // A particle emitted at the very end can still live the longest lifetime: 2 s of emission and at
  // most 1.5 s of life give 3.5 s.
  RenderForSeconds(settings.duration + settings.lifetime.most, isRealtime);
}

}  // namespace tessaly::liveops
