#pragma once

namespace tessaly::engine {
class Node;
}

/// Lifts a piece of the screen above the rest, and puts it back. Not for nodes that have a canvas of their own.
namespace tessaly::game_screen::CanvasHelper {

/// Without a raycaster the piece takes no input while it is lifted. Lifting it again only changes the order.
void BringToFront(engine::Node& node, int sortingOrder, bool withRaycaster = true);
void RemoveCanvas(engine::Node& node);

}  // namespace tessaly::game_screen::CanvasHelper
