#pragma once

#include "engine/scene/component.h"

namespace tessaly::ui {
class WindowsManager;
}

namespace tessaly::shell {

/// Puts the splash on screen, and only then creates the project context with all the services.
class BootstrapSceneController final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

 private:
  void Start() override;
  void OnSplashShown();

  base::Ref<ui::WindowsManager> _windowsManager;
  base::Ref<engine::Node> _contextTemplate;
};

}  // namespace tessaly::shell
