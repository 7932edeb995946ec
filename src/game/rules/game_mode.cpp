/*
 * Maps each game mode to a fixed folder name. The switch has no default, so a number that matches
 * no mode falls through to the throw.
 */
#include "game/rules/game_mode.h"

#include "base/errors.h"

namespace tessaly::game {

std::string GameModeExtensions::ToSaveFolderString(GameMode mode) {
  switch (mode) {
    case GameMode::Default:
      return "default";
    case GameMode::DailyChallenge:
      return "dc";
    case GameMode::LiveOps:
      return "liveops";
    case GameMode::EventsCoreBase:
      return "events";
  }
  throw base::ArgumentOutOfRangeError("Unknown game mode: " + base::EnumName(mode));
}

}  // namespace tessaly::game
