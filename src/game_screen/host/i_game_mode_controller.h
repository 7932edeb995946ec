#pragma once

#include <memory>

#include "game_screen/host/game_data.h"

namespace tessaly::game_screen {

/// Starts levels. The shell implements it.
class IGameModeController {
 public:
  virtual ~IGameModeController() = default;

  /// With `clearData`, a stored match of that mode is dropped, not continued.
  virtual void RequestGameStart(std::shared_ptr<IGameData> gameData, bool clearData) = 0;
};

}  // namespace tessaly::game_screen
