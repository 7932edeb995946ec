#pragma once

#include "engine/scene/node.h"

namespace tessaly::game_screen {

/// Keeps a horizontally stretched node that far from both sides of its parent.
inline void SetSideInset(engine::Node& node, float inset) {
  node.SetOffsets(node.OffsetMin().WithX(inset), node.OffsetMax().WithX(-inset));
}

}  // namespace tessaly::game_screen
