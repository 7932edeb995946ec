/*
 * Passes each call on to the particle systems in its list, skipping empty entries. The
 * camera-dependent calls share one factor, the given camera size over the authored one. SetRate
 * and SetSortingOrder build on the values the systems hold at the time, so their results depend on
 * earlier calls; the other setters overwrite.
 */
#include "preparation_event/ui/scene/complex_particle_system.h"

#include <algorithm>

#include "engine/drawing/material.h"
#include "engine/scene/node.h"

namespace tessaly::preparation_event {

void EventPreparationComplexParticleSystem::Describe(base::Fields& fields) {
  fields.Optional("particleSystems", _particleSystems);
  fields.Optional("shaderName", _shaderName);
  fields.Optional("originalCameraSize", _originalCameraSize);
}

void EventPreparationComplexParticleSystem::OnCreate() {
  // An empty name selects the additive particle shader. If no shader is found, the loop leaves the
  // materials as they are.
  const engine::Shader* shader =
      engine::Shader::Find(_shaderName.empty() ? engine::Shader::kParticlesAdditive : _shaderName);
  // The shared material changes for all of its users, as the effect's look is the material's.
  for (const base::Ref<engine::ParticleSystem>& system : _particleSystems) {
    if (!system || !shader) continue;
    if (const base::Ref<engine::Material>& shared = system->GetMaterial()) {
      shared->SetShader(shader);
    } else {
      system->OwnMaterial().SetShader(shader);
    }
  }
}

void EventPreparationComplexParticleSystem::Play() {
  for (const base::Ref<engine::ParticleSystem>& system : _particleSystems) {
    if (system) system->Play();
  }
}

void EventPreparationComplexParticleSystem::Stop() {
  for (const base::Ref<engine::ParticleSystem>& system : _particleSystems) {
    if (system) system->Stop();
  }
}

void EventPreparationComplexParticleSystem::SetShape(const engine::Image& image) {
  const base::Ref<engine::Sprite>& sprite = image.GetSprite();
  for (const base::Ref<engine::ParticleSystem>& system : _particleSystems) {
    if (!system) continue;
    engine::ParticleSettings& settings = system->Settings();
    settings.shapeSprite = sprite;
    // A null sprite clears the shape's sprite but keeps the emitter's shape and scale.
    if (!sprite) continue;
    settings.shape = engine::EmitterShape::Sprite;
    const float spriteWidth = sprite->Region().width / sprite->PixelsPerUnit();
    const float ownScale = system->GetNode().Scale().x;
    if (spriteWidth <= 0 || ownScale == 0) continue;
    // The picture's world width over the sprite's, with the system's own scale divided out: 600
    // wide at world scale 0.01 is 6, a sprite of 200 pixels at 100 per unit is 2, and an own scale
    // of 0.5 gives 6 / 2 / 0.5 = 6. Width alone sets both axes, and a later SetScale doesn't
    // recompute it.
    const float factor = image.GetNode().WorldScale().x * image.GetNode().Size().x / spriteWidth / ownScale;
    settings.shapeScale = engine::Vec2::Uniform(factor);
  }
}

void EventPreparationComplexParticleSystem::SetScale(float cameraSize) {
  const float factor = Factor(cameraSize);
  for (const base::Ref<engine::ParticleSystem>& system : _particleSystems) {
    if (system) system->GetNode().SetScale(factor);
  }
}

void EventPreparationComplexParticleSystem::SetRate(float cameraSize) {
  const float factor = Factor(cameraSize);
  // A camera size of 0 would divide by zero. Otherwise, size 7.5 over 5 gives 1.5 and turns a rate
  // of 30 into 20.
  if (factor == 0) return;
  for (const base::Ref<engine::ParticleSystem>& system : _particleSystems) {
    if (system) system->Settings().rateOverDistance /= factor;
  }
}

void EventPreparationComplexParticleSystem::SetEmission(float rateOverTime) {
  for (const base::Ref<engine::ParticleSystem>& system : _particleSystems) {
    if (system) system->Settings().rateOverTime = rateOverTime;
  }
}

int EventPreparationComplexParticleSystem::MinSortingOrder() {
  if (!_hasSortingOrder) {
    _hasSortingOrder = true;
    bool isFirst = true;
    for (const base::Ref<engine::ParticleSystem>& system : _particleSystems) {
      if (!system) continue;
      // The first system found replaces the initial 0, so orders 5 and 8 give 5, not 0; with no
      // systems it stays 0.
      _minSortingOrder = isFirst ? system->SortingOrder() : std::min(_minSortingOrder, system->SortingOrder());
      isFirst = false;
    }
  }
  return _minSortingOrder;
}

void EventPreparationComplexParticleSystem::SetSortingOrder(int sortingOrder) {
  const int base = MinSortingOrder();
  for (const base::Ref<engine::ParticleSystem>& system : _particleSystems) {
    if (system) system->SetSortingOrder(sortingOrder + (system->SortingOrder() - base));
  }
  // The new minimum must be remembered: orders 3 and 5 moved to 10 become 10 and 12, and a next
  // move to 20 measured from the old 3 would give 27 and 29.
  _minSortingOrder = sortingOrder;
}

}  // namespace tessaly::preparation_event
