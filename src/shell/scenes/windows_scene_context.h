#pragma once

#include "core/di/scene_context.h"

namespace tessaly::ui {
class WindowsManager;
}

namespace tessaly::shell {

/// The context of a scene with windows, whose manager is the field "windowsManager".
class WindowsSceneContext : public core::SceneContext {
 public:
  void Describe(base::Fields& fields) override;

 protected:
  /// Starts the manager, with a listener for the back key, and makes it the project's.
  ui::WindowsManager& BindWindowsManager();

 private:
  base::Ref<ui::WindowsManager> _windowsManager;
};

}  // namespace tessaly::shell
