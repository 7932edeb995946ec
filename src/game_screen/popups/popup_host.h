#pragma once

#include <memory>

namespace tessaly::game_screen {

class IGameData;

/// The application's sounds, as far as the game's popups need them. The shell binds it in the project context.
class ISoundManager {
 public:
  virtual ~ISoundManager() = default;
  virtual void PlayButtonClick() = 0;
};

/// What the restart popup asks of the game modes.
class IGameModeController {
 public:
  virtual ~IGameModeController() = default;
  /// With `clearData` the stored match is dropped, and the level starts anew.
  virtual void RequestGameStart(std::shared_ptr<IGameData> gameData, bool clearData) = 0;
};

}  // namespace tessaly::game_screen
