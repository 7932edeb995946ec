#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/drawing/image.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/component.h"

namespace tessaly::preparation_event {

/// One effect of several particle systems, played, stopped, scaled, shaped and sorted together. It is authored for a
/// camera of half-height `originalCameraSize`, and adapts to another by k = its half-height / that.
class EventPreparationComplexParticleSystem final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  const std::vector<base::Ref<engine::ParticleSystem>>& ParticleSystems() const { return _particleSystems; }

  void Play();
  void Stop();
  /// Every system emits from the picture's sprite at the picture's size.
  void SetShape(const engine::Image& image);
  /// Every system's scale becomes k.
  void SetScale(float cameraSize);
  /// Divides every system's rate over distance by k, again at each call.
  void SetRate(float cameraSize);
  void SetEmission(float rateOverTime);
  /// The lowest order becomes `sortingOrder`, the others keep their distances to it.
  void SetSortingOrder(int sortingOrder);

 protected:
  void OnCreate() override;

 private:
  float Factor(float cameraSize) const { return _originalCameraSize > 0 ? cameraSize / _originalCameraSize : 1.0f; }
  /// The base order, from the systems' own orders on first use.
  int MinSortingOrder();

  std::vector<base::Ref<engine::ParticleSystem>> _particleSystems;
  std::string _shaderName;
  float _originalCameraSize = 5;
  bool _hasSortingOrder = false;
  int _minSortingOrder = 0;
};

}  // namespace tessaly::preparation_event
