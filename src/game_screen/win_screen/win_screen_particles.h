#pragma once

#include "engine/scene/component.h"

namespace tessaly::ui {
class ParticleSystemScaleSetter;
}

namespace tessaly::game_screen {

/// The confetti of a won match, which falls from the top of the screen.
class WinScreenParticles final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void PlayParticles();
  void StopAllParticles();

 private:
  base::Ref<ui::ParticleSystemScaleSetter> _particlesPortraitTemplate;
  base::Ref<ui::ParticleSystemScaleSetter> _particlesLandscapeTemplate;

  /// Made at the first play.
  base::Ref<ui::ParticleSystemScaleSetter> _particlesSystemScaler;
};

}  // namespace tessaly::game_screen
