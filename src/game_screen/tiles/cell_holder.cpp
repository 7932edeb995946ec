/*
 * Gives a flying tile its landing scale and its resting point, a vertical offset proportional to
 * the slot's height.
 */
#include "game_screen/tiles/cell_holder.h"

#include "engine/scene/node.h"
#include "game/board/cell_config.h"

namespace tessaly::game_screen {

engine::Vec2 CellHolder::BoardScale() const {
  return GetNode().Parent()->Scale();
}

engine::Vec2 CellHolder::CellAnchoredPosition() const {
  return {0, -_cellConfig->CellPositionYMultiplier * GetNode().Size().y};
}

}  // namespace tessaly::game_screen
