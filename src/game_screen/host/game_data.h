#pragma once

#include "game/rules/game_mode.h"
#include "game/rules/game_start_source.h"

namespace tessaly::game_screen {

/// The request for one level, held by `shared_ptr`. Each mode adds what it needs to find that level.
class IGameData {
 public:
  const game::GameMode GameMode;
  game::GameStartSource GameStartSource;

  virtual ~IGameData() = default;

 protected:
  explicit IGameData(game::GameMode gameMode, game::GameStartSource startSource = game::GameStartSource::MenuNewGame)
      : GameMode(gameMode), GameStartSource(startSource) {}
};

/// A level of the main ladder.
class DefaultGameData final : public IGameData {
 public:
  bool IsTutorial = false;

  explicit DefaultGameData(game::GameStartSource startSource) : IGameData(game::GameMode::Default, startSource) {}
};

}  // namespace tessaly::game_screen
