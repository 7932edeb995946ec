#include "tournaments/ui/leaderboards/tournaments_particles_layout_component.h"

#include "base/fields.h"
#include "core/screen/screen_utils.h"
#include "engine/scene/node.h"
#include "tournaments/tournaments_controller.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::tournaments {

void TournamentsParticlesLayoutComponent::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Optional("phoneScale", _phoneScale);
  fields.Optional("phonePosition", _phonePosition);
  fields.Optional("tabletScale", _tabletScale);
  fields.Optional("tabletPosition", _tabletPosition);
  fields.Optional("tabletLandscapeScale", _tabletLandscapeScale);
  fields.Optional("tabletLandscapePosition", _tabletLandscapePosition);
}

void TournamentsParticlesLayoutComponent::OnCreate() {
  ApplyScale();
}

void TournamentsParticlesLayoutComponent::Follow(const TournamentsServices& services) {
  const TournamentsController* root = services.Root();
  if (_manager || !root || !root->Data().UiAdapter) return;
  _manager = root->Data().UiAdapter->GetWindowsManager();
  if (_manager)
    _manager->OrientationChanged.Subscribe(this, &TournamentsParticlesLayoutComponent::OnOrientationChanged);
}

void TournamentsParticlesLayoutComponent::OnDestroy() {
  if (_manager) _manager->OrientationChanged.UnsubscribeAll(this);
}

void TournamentsParticlesLayoutComponent::OnOrientationChanged(ui::ZorScreenOrientation /*orientation*/) {
  ApplyScale();
}

void TournamentsParticlesLayoutComponent::ApplyScale() {
  engine::Node& node = GetNode();
  if (!core::ScreenUtils::IsTablet()) {
    node.SetAnchoredPosition(_phonePosition);
    node.SetScale(_phoneScale);
  } else if (core::ScreenUtils::IsLandscape()) {
    node.SetAnchoredPosition(_tabletLandscapePosition);
    node.SetScale(_tabletLandscapeScale);
  } else {
    node.SetAnchoredPosition(_tabletPosition);
    node.SetScale(_tabletScale);
  }
}

}  // namespace tessaly::tournaments
