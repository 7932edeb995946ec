/*
 * Defines the requests that start a level in the timed features' modes. Each adds to the common
 * request what its mode needs to find the level, and the mode passed to the constructor decides
 * which strategy plays it.
 */
#pragma once

#include <memory>
#include <string>

#include "game_screen/host/game_data.h"

namespace tessaly::events {
struct EventPlayRequest;
}

namespace tessaly::shell {

using game::GameMode;
using game::GameStartSource;
using game_screen::DefaultGameData;
using game_screen::IGameData;

// The requests for a level of the timed features' modes; `DefaultGameData` is that of the ladder.

using GameDataPtr = std::shared_ptr<IGameData>;

class DailyChallengeGameData final : public IGameData {
 public:
  std::string LevelTitle;

  DailyChallengeGameData(std::string levelTitle, game::GameMode gameMode)
      : IGameData(gameMode), LevelTitle(std::move(levelTitle)) {}
};

class LiveOpsGameData final : public IGameData {
 public:
  std::string LevelId;

  LiveOpsGameData(std::string levelId, game::GameMode gameMode) : IGameData(gameMode), LevelId(std::move(levelId)) {}
};

using EventPlayRequestPtr = std::shared_ptr<const events::EventPlayRequest>;

class EventsCoreGameData final : public IGameData {
 public:
  // Neither the pointer nor the request behind it can be changed through this member, so everyone
  // holding the game data sees the same request.
  const EventPlayRequestPtr EventPlayRequest;

  EventsCoreGameData(game::GameMode gameMode, EventPlayRequestPtr request)
      : IGameData(gameMode), EventPlayRequest(std::move(request)) {}
};

}  // namespace tessaly::shell
