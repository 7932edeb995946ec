#pragma once

namespace tessaly::game_screen {

/// The sounds that the game's popups play. The shell binds it in the project context.
class ISoundManager {
 public:
  virtual ~ISoundManager() = default;

  virtual void PlayButtonClick() = 0;
};

}  // namespace tessaly::game_screen
