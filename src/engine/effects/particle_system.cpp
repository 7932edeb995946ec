/*
 * Runs an effect from start to end. Starting resets the clock, the debt of particles and the
 * generator; each late update then moves the living particles, removes the expired, emits new ones
 * and marks the mesh for rebuilding. Particles are stored relative to the emitter, so they follow
 * it unless its travel is subtracted from their positions.
 */
#include "engine/effects/particle_system.h"

#include "base/numbers.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace tessaly::engine {
namespace {

constexpr float kGravity = 9.81f;

/// Apart from the game's generator, so that an effect never changes what a seeded match does.
struct ParticleSeeds {
  // Each start takes a seed from here for the system's own generator, so later draws of one effect
  // don't disturb another.
  base::Random random{1};
};

}  // namespace

void ParticleSystem::Describe(base::Fields& fields) {
  Graphic::Describe(fields);
  _settings.Describe(fields);
  fields.Optional("sortingOrder", _sortingOrder);
}

void ParticleSystem::Play() {
  for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->PlayAlone();
}

void ParticleSystem::Pause() {
  for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
    if (system->IsPlaying()) system->_isPaused = true;
  }
}

void ParticleSystem::Stop() {
  for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
    // Lifting the pause lets the remaining particles of a paused effect live out their time.
    system->_isEmitting = system->_isPaused = false;
  }
}

void ParticleSystem::Clear() {
  for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
    system->_particles.clear();
    system->SetVerticesDirty();
  }
}

void ParticleSystem::PlayAlone() {
  // The exchange comes first, so that a paused system only resumes, with its clock and particles
  // as they were.
  if (std::exchange(_isPaused, false) || _isEmitting || !IsActiveAndEnabled()) return;
  _isEmitting = true;
  _time = -_settings.delay;
  _owed = 0;
  _random = base::Random(System<ParticleSeeds>().random.NextBits());
  // Callers often place an effect right after starting it; that jump is no journey to leave a trail along.
  _lastWorldPosition.reset();
}

void ParticleSystem::OnEnable() {
  Graphic::OnEnable();
  // Starts this system alone, as those below decide by their own playOnEnable.
  if (_settings.playOnEnable) PlayAlone();
}

void ParticleSystem::OnDisable() {
  Graphic::OnDisable();
  _isEmitting = _isPaused = false;
  _particles.clear();
  SetVerticesDirty();
}

Affine ParticleSystem::EffectToWorld() const {
  const Node& node = GetNode();
  if (_settings.units == ParticleUnits::Node) return node.LocalToWorld();
  return Affine::Compose(node.WorldPosition(), node.Rotation(), node.Scale());
}

void ParticleSystem::LateUpdate() {
  if (!IsPlaying()) return;
  const float seconds = Time::Delta();
  const Affine toWorld = EffectToWorld();
  const Affine fromWorld = toWorld.Inverse();
  // Zero in the first update after a start, when there is no last position. Only the origin
  // counts, so turning or scaling in place is no travel.
  const Vec2 travel = fromWorld.Direction(toWorld.origin - _lastWorldPosition.value_or(toWorld.origin));
  _lastWorldPosition = toWorld.origin;
  // Remembered so that the mesh is also rebuilt when the last particle goes, or it would stay on
  // screen.
  const bool hadParticles = !_particles.empty();

  // Gravity is turned from world space into the effect's, so that a rotated effect still falls
  // down the screen.
  const Vec2 acceleration = _settings.acceleration + fromWorld.Direction({0, -kGravity * _settings.gravity});
  for (Particle& particle : _particles) {
    if (_settings.leavesBehind) particle.position -= travel;
    particle.Advance(seconds, acceleration, _settings.drag);
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // Comes after the advance, so newborn particles start at age zero and aren't moved by a step
  // they didn't live through.
  if (_isEmitting) Emit(seconds, travel);
  if (hadParticles || !_particles.empty()) SetVerticesDirty();
}

void ParticleSystem::Emit(float seconds, Vec2 travel) {
  const float from = std::exchange(_time, _time + seconds);
  if (_time <= 0) return;
  // Counts only the part of the step after the delay and, unless looping, before the end. A step
  // from -0.05 to 0.05 emits for 0.05 s.
  const float emitting = (_settings.looping ? _time : std::min(_time, _settings.duration)) - std::max(from, 0.0f);
  // Carries fractions over, or low rates would never emit. At 20 a second and steps of 0.016 s the
  // debt grows by 0.32, and the fourth step pays out one particle and keeps 0.28.
  _owed += _settings.rateOverTime * emitting + _settings.rateOverDistance * travel.Length();
  float due = std::floor(_owed);
  _owed -= due;

  due += static_cast<float>(BurstsBetween(from, _time));
  if (_time >= _settings.duration) {
    // A duration of zero ends even a looping effect, which also keeps the fmod below from dividing
    // by zero.
    _isEmitting = _settings.looping && _settings.duration > 0;
    if (_isEmitting) {
      // In a round of 1 s, 1.05 becomes 0.05, and the bursts in that first 0.05 s are added now,
      // as the next update begins after them.
      _time = std::fmod(_time, _settings.duration);
      due += static_cast<float>(BurstsBetween(0, _time));
    }
  }

  // Negative when maxParticles has been lowered below the number alive, and then none are born.
  // Those over the limit are dropped, not owed.
  const int count =
      std::min(base::SaturatingCast<int>(due), _settings.maxParticles - static_cast<int>(_particles.size()));
  for (int i = 0; i < count; ++i) {
    Particle& particle = _particles.emplace_back(Particle::Spawn(_settings, _random));
    // Spread along the way, or a fast trail would come in clumps.
    if (_settings.leavesBehind) particle.position -= travel * (static_cast<float>(i) / static_cast<float>(count));
  }
}

int ParticleSystem::BurstsBetween(float from, float to) const {
  int count = 0;
  for (const Burst& burst : _settings.bursts) {
    // The end is left out, so a burst on the border of two updates fires once. The inner max keeps
    // the bounds of the clamp in order when maxParticles is negative.
    if (burst.at >= from && burst.at < to) count += std::clamp(burst.count, 0, std::max(_settings.maxParticles, 0));
  }
  return count;
}

void ParticleSystem::BuildMesh(Mesh& mesh, float /*pixelsPerUnit*/) {
  // The mesh is in the node's space. With world units the particles are not, so they go through
  // world space and back into the node's.
  const Affine toMesh =
      _settings.units == ParticleUnits::Node ? Affine() : GetNode().LocalToWorld().Inverse() * EffectToWorld();
  for (const Particle& particle : _particles) particle.AddTo(mesh, _settings, toMesh, GetColor());
}

}  // namespace tessaly::engine
