#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class ParticleSystem;
}  // namespace tessaly::engine

namespace tessaly::ui {

class RendererMaterialFader;

/// The straight line through two points of camera size and value.
struct LerpParams {
  float ReferenceCameraSizeA = 0;
  float ReferenceValueA = 1;
  float ReferenceCameraSizeB = 1;
  float ReferenceValueB = 1;

  void Describe(base::Fields& fields);
  /// Not clamped.
  float Evaluate(float cameraSize) const;
};

/// What follows the camera's size in one particle system.
struct ParticleSystemLifetimeLerpParams {
  base::Ref<engine::ParticleSystem> ParticleSystem;
  bool SetLifeTime = false;
  LerpParams LifetimeLerpParams;
  bool SetGravity = false;
  float GravityRefValue = 0;
  bool SetShapeScale = false;
  engine::Vec2 PhoneShapeScale{1, 1};
  engine::Vec2 TabletShapeScale{1, 1};
  bool IsUsingFader = false;
  base::Ref<RendererMaterialFader> Fader;

  void Describe(base::Fields& fields);
  void EvaluateAndSet(float cameraSize, float scale) const;
  void EvaluateAndSetLifetime(float cameraSize) const;
  void EvaluateAndSetGravity(float scale) const;
};

/// Fits a group of particle systems to the screen, and plays them together with their faders.
class ParticleSystemScaleSetter final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void Setup(float cameraSize);
  std::vector<base::Ref<engine::ParticleSystem>> ParticleSystems() const;

  /// Without a restart, a paused system goes on and a playing one is left alone.
  void PlayParticles(bool withRestart);
  void PauseParticles();
  void UnPauseParticles();
  void StopParticles();

 private:
  base::Ref<engine::Node> _rootTransformForScale;
  LerpParams _scaleParams;
  std::vector<ParticleSystemLifetimeLerpParams> _particleSystems;
};

}  // namespace tessaly::ui
