#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"

namespace tessaly::engine {
class Node;
}
namespace tessaly::game_screen {
class GameManager;
}

// What the monkey can tell by looking.
namespace tessaly::test {

/// The nodes on screen whose graphics lead to a pointer handler, covered or not. No window needs to list its own.
std::vector<base::Ref<engine::Node>> ControlsOnScreen();

/// Whether a tap on the node's middle would reach it.
bool IsReachable(const engine::Node& node);
/// The node of that path, if it is reachable.
base::Ref<engine::Node> TryFindReachable(std::string_view path);

/// Whether an advertisement or another screen of a plug-in lies over the game.
bool IsOverlayShown();

/// The match, while its window is the one that takes input.
base::Ref<game_screen::GameManager> MatchOnScreen();
/// Whether that match waits for the player, with no tile in the air.
bool IsPlayersTurn();

}  // namespace tessaly::test
