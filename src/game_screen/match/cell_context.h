#pragma once

#include <functional>
#include <memory>

#include "base/ref.h"

namespace tessaly::engine {
class Node;
}
namespace tessaly::game {
class ActivePlayerProvider;
class GameUiLocker;
}  // namespace tessaly::game

namespace tessaly::game_screen {

class Cell;
class GameConfig;
class GamePool;

/// How a tile tells the match what the player does to it.
struct GameManagerCallbacks {
  std::function<void(Cell&)> OnCellClicked;
  std::function<void(Cell&)> OnCellDragStarted;
  std::function<void(Cell&)> OnCellDragEnded;
  /// Asked at a press; answers through `CellInputHandler::SetAllowInteraction`.
  std::function<void(Cell&)> CheckAllowInteraction;
};

struct GameManagerComponents {
  std::shared_ptr<game::GameUiLocker> GameUiLocker;
  /// The parent of tiles in flight.
  base::Ref<engine::Node> AnimationArea;
  base::Ref<game_screen::GamePool> GamePool;
};

/// What all tiles of one match have in common.
struct CellContext {
  GameManagerCallbacks Callbacks;
  GameManagerComponents Components;
  base::Ref<GameConfig> Config;
  std::shared_ptr<game::ActivePlayerProvider> ActivePlayerProvider;
  bool IsPointsEnabled = false;
  /// Until the letter values have been introduced, every tile shows 1.
  bool ExtraPointsShown = false;
  bool NewFeaturesEnabled = false;
};

/// The two score counters, to which the points of a played word fly.
struct CounterTargets {
  base::Ref<engine::Node> Player1;
  base::Ref<engine::Node> Player2;
};

}  // namespace tessaly::game_screen
