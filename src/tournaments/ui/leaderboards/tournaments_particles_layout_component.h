#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "ui/screen/orientation.h"

namespace tessaly::ui {
class IWindowsManager;
}

namespace tessaly::tournaments {

struct TournamentsServices;

/// Places and scales the leaderboards' burst for a phone, an upright tablet or a tablet on its side, and again at each
/// turn of the device. The engine is flat: positions and scales have two coordinates.
///
///     - TournamentsParticlesLayoutComponent: {tabletScale: [1.4, 1.5]}
class TournamentsParticlesLayoutComponent final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void ApplyScale();
  /// Follows the turns of the windows manager that the module's host gives now, once.
  void Follow(const TournamentsServices& services);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnOrientationChanged(ui::ZorScreenOrientation orientation);

  engine::Vec2 _phoneScale{1, 1};
  engine::Vec2 _phonePosition{0, -21};
  engine::Vec2 _tabletScale{1.4f, 1.5f};
  engine::Vec2 _tabletPosition{0, -32};
  engine::Vec2 _tabletLandscapeScale{1.25f, 1.3f};
  engine::Vec2 _tabletLandscapePosition{0, -32};
  base::Ref<ui::IWindowsManager> _manager;
};

}  // namespace tessaly::tournaments
