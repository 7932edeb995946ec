#pragma once

namespace tessaly::game_screen {

/// The application's sounds, as far as the game's popups need them. The shell binds it in the project context.
class ISoundManager {
 public:
  virtual ~ISoundManager() = default;
  virtual void PlayButtonClick() = 0;
};

/// What the restart popup asks of the game modes.
class ILevelRestarter {
 public:
  virtual ~ILevelRestarter() = default;
  /// Drops the stored match of the default mode and starts its level anew, with the start source `MenuRestart`.
  virtual void RestartDefaultLevel() = 0;
};

}  // namespace tessaly::game_screen
