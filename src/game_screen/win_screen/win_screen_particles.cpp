/*
 * Starts and stops a particle effect made from the template that suits the screen's orientation.
 * Stopping only switches the instance off, so the next play reuses it.
 */
#include "game_screen/win_screen/win_screen_particles.h"

#include "core/screen/screen_utils.h"
#include "engine/canvas/screen_camera.h"
#include "engine/scene/template.h"
#include "ui/effects/particle_system_scale_setter.h"

namespace tessaly::game_screen {

void WinScreenParticles::Describe(base::Fields& fields) {
  fields.Required("particlesPortraitTemplate", _particlesPortraitTemplate);
  fields.Required("particlesLandscapeTemplate", _particlesLandscapeTemplate);
}

void WinScreenParticles::PlayParticles() {
  if (!_particlesSystemScaler) {
    // Orientation matters only at this first play; later ones keep the instance even if the screen
    // has turned.
    const auto& effect = core::ScreenUtils::IsLandscape() ? _particlesLandscapeTemplate : _particlesPortraitTemplate;
    _particlesSystemScaler = &engine::Instantiate(*effect, &GetNode());
  }
  // Scale and position are renewed on each play, before the node is switched on. Viewport point
  // (0.5, 1) is the middle of the top edge.
  _particlesSystemScaler->Setup(engine::ScreenCamera::kHalfHeight);
  engine::Node& node = _particlesSystemScaler->GetNode();
  node.SetWorldPosition(engine::ScreenCamera::ViewportToWorld({0.5f, 1}));
  node.SetActive(true);
}

void WinScreenParticles::StopAllParticles() {
  if (!_particlesSystemScaler) return;
  _particlesSystemScaler->StopParticles();
  _particlesSystemScaler->GetNode().SetActive(false);
}

}  // namespace tessaly::game_screen
