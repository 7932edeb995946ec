/*
 * Declares a scene context that adds a game manager and a sleep controller to the windows manager
 * of its base.
 */
#pragma once

#include <memory>

#include "shell/scenes/windows_scene_context.h"

namespace tessaly::game_screen {
class GameManager;
}

namespace tessaly::shell {

class SleepController;

/// Opens the game window on the scene's "gameManager".
class GameSceneContext final : public WindowsSceneContext {
 public:
  void Describe(base::Fields& fields) override;

 private:
  void InitContainer() override;
  void OnDestroy() override;

  base::Ref<game_screen::GameManager> _gameManager;
  // Made in `InitContainer` and null before it.
  std::shared_ptr<SleepController> _sleepController;
};

}  // namespace tessaly::shell
