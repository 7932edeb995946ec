/*
 * Holds the state of one particle, which is spawned from the settings, advanced step by step and
 * added to a mesh.
 */
#pragma once

#include "engine/drawing/mesh.h"
#include "engine/effects/particle_settings.h"
#include "engine/math/affine.h"

namespace tessaly::engine {

/// One particle, in the space of its effect.
struct Particle {
  Vec2 position;
  Vec2 velocity;
  float age = 0;
  float lifetime = 0;
  // The width at birth; sizeOverLife scales it when drawn.
  float size = 0;
  // The angle at birth in degrees, which stays fixed; spin times age is added when drawn.
  float rotation = 0;
  float spin = 0;
  float flutter = 0;
  Color color = Color::White();
  base::Ref<Sprite> sprite;

  static Particle Spawn(const ParticleSettings& settings, base::Random& random);

  void Advance(float seconds, Vec2 acceleration, float drag);
  void AddTo(Mesh& mesh, const ParticleSettings& settings, const Affine& toMesh, Color tint) const;
};

}  // namespace tessaly::engine
