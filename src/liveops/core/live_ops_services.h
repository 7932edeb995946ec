#pragma once

#include <memory>

#include "base/ref.h"
#include "engine/scene/component.h"

namespace tessaly::awards {
class AwardsManager;
}
namespace tessaly::core {
class IDataProvider;
class WallClockTimers;
}  // namespace tessaly::core
namespace tessaly::engine {
class Node;
}
namespace tessaly::presentation {
class LocalizationControllerBase;
}
namespace tessaly::ui {
class IWindowsManager;
}

namespace tessaly::liveops {

class ILiveOpsAppStateSender;
class ILiveOpsUiAdapter;
class LiveOpsController;
class LiveOpsResourceManager;
struct LiveOpsInitializationData;

/// What the module's rules and screens use of the host and of the game's kit, in one place. The shell's facade fills
/// it once from the initialization data that it hands the controller, and gives it to the menu's banner. The
/// controller keeps it and hands it down: the awards to its events, the timers to their start conditions, and the
/// whole to the windows and widgets of its windows manager (through `LiveOpsServicesRoot`). An empty member is a
/// service the run lacks, as in a test without an application: what needs it then does nothing.
struct LiveOpsServices {
  base::Ref<LiveOpsController> Controller;
  std::shared_ptr<core::IDataProvider> DataProvider;
  std::shared_ptr<ILiveOpsUiAdapter> UiAdapter;
  std::shared_ptr<ILiveOpsAppStateSender> AppStateSender;
  /// The module's own windows manager.
  base::Ref<ui::IWindowsManager> WindowsManager;
  /// Event finish times and start conditions.
  base::Ref<core::WallClockTimers> Timers;
  /// The game's texts, which the module's own join.
  std::shared_ptr<presentation::LocalizationControllerBase> Localization;
  /// Event awards and their pictures.
  base::Ref<awards::AwardsManager> Awards;

  /// The host's services of `data`, for `controller`; the kit's members stay for the caller to set.
  static LiveOpsServices FromInitializationData(const LiveOpsInitializationData& data,
                                                base::Ref<LiveOpsController> controller);

  /// The controller's packs; null before it has started.
  LiveOpsResourceManager* ResourceManager() const;
};

/// Put by the controller on its windows manager's root, so that every window and widget made there finds the module's
/// services above it, the way a window finds its manager.
class LiveOpsServicesRoot final : public engine::Component {
 public:
  void SetServices(LiveOpsServices services) { _services = std::move(services); }
  const LiveOpsServices& Services() const { return _services; }

  /// The services of the nearest root above `node`, itself included; null outside the module's windows.
  static const LiveOpsServices* Of(const engine::Node& node);
  /// Its controller; none outside the module's windows.
  static base::Ref<LiveOpsController> ControllerOf(const engine::Node& node);

 private:
  LiveOpsServices _services;
};

}  // namespace tessaly::liveops
