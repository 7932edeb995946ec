#pragma once

namespace tessaly::engine {
class Node;
}

namespace tessaly::game_screen {

/// What the board needs to know of its window in order to fit into it.
class IGameWindowView {
 public:
  virtual ~IGameWindowView() = default;

  /// The height of everything in `Content` but the board and one row of deck tiles.
  virtual float FixedElementsHeight() const = 0;
  virtual engine::Node& Content() const = 0;
};

}  // namespace tessaly::game_screen
