#pragma once

#include "base/enum_names.h"
#include "game/rules/game_mode.h"

namespace tessaly::game_screen {

/// Where the request to play a level comes from.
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

/// The request for one level, held by `shared_ptr`. Each mode adds what it needs to find that level.
class IGameData {
 public:
  const game::GameMode GameMode;
  game_screen::GameStartSource GameStartSource;

  virtual ~IGameData() = default;

 protected:
  explicit IGameData(game::GameMode gameMode,
                     game_screen::GameStartSource startSource = game_screen::GameStartSource::MenuNewGame)
      : GameMode(gameMode), GameStartSource(startSource) {}
};

/// A level of the main ladder.
class DefaultGameData final : public IGameData {
 public:
  bool IsTutorial = false;

  explicit DefaultGameData(game_screen::GameStartSource startSource)
      : IGameData(game::GameMode::Default, startSource) {}
};

}  // namespace tessaly::game_screen
