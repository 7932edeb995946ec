#pragma once

#include "base/enum_names.h"

namespace tessaly::game {

/// Where the request to play a level came from.
enum class GameStartSource {
  MenuNewGame,
  MenuRestart,
  MenuContinue,
  WinNewGame,
  LooseNewGame,
  Tournament,
  TieNewGame,
  None
};
TESSALY_ENUM_NAMES(GameStartSource, MenuNewGame, MenuRestart, MenuContinue, WinNewGame, LooseNewGame, Tournament,
                   TieNewGame, None)

}  // namespace tessaly::game
