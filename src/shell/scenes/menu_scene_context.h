#pragma once

#include "shell/scenes/windows_scene_context.h"

namespace tessaly::shell {

/// Lets the current game mode open the main menu, or a screen of its own.
class MenuSceneContext final : public WindowsSceneContext {
 private:
  void InitContainer() override;
};

}  // namespace tessaly::shell
