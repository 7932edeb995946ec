/*
 * Declares the object that ties the latest window to screen reporting and the back key. Window and
 * application events drive it, and the per-frame update reads the listener they left. It shares
 * ownership of its three services but holds the listener, a component of a scene node, through a
 * `base::Ref`.
 */
#pragma once

#include <memory>
#include <string>

#include "core/di/z_initialize_base.h"
#include "core/utils/updaters.h"
#include "platform/app/app_controller.h"

namespace tessaly::game_screen {
class AnalyticsManager;
}

namespace tessaly::platform {
class IZorUtils;
}

namespace tessaly::ui {
class IWindowController;
class IWindowsManager;
}  // namespace tessaly::ui

namespace tessaly::shell {

class TemplateBackButtonListener;

/// Follows the newest window of all windows managers: reports it as the active screen, and gives its manager the back
/// key.
class WindowsManagersResolver final : public core::ZInitializeBase, public core::IZUpdate {
 public:
  WindowsManagersResolver(std::shared_ptr<platform::IZorAppController> appController,
                          std::shared_ptr<platform::IZorUtils> zorUtils,
                          std::shared_ptr<game_screen::AnalyticsManager> analyticsManager);

  // Opening a window calls this too, so an id set from outside lasts until the next window opens.
  void SetActiveScreenToModule(const std::string& screenId);

 private:
  void OnInitialize() override;
  void ZUpdate() override;
  void OnWindowOpened(ui::IWindowController& window, ui::IWindowsManager& manager);
  void OnAppStateChanged(platform::ZorAppState state);

  // Empty until a window opens from a manager whose node has such a listener.
  base::Ref<TemplateBackButtonListener> _actualBackButtonListener;
  std::shared_ptr<platform::IZorAppController> _zorAppController;
  std::shared_ptr<platform::IZorUtils> _zorUtils;
  std::shared_ptr<game_screen::AnalyticsManager> _analyticsManager;
  std::string _lastRegisteredScreenId;
};

}  // namespace tessaly::shell
