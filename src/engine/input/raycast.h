#pragma once

#include <vector>

#include "base/ref.h"
#include "engine/math/vector.h"

namespace tessaly::engine {

class Node;

/// The nodes of all graphics that the pointer would hit at a screen point, front to back.
std::vector<base::Ref<Node>> RaycastAll(Vec2 screenPoint);

/// The first of those, if any.
base::Ref<Node> Raycast(Vec2 screenPoint);

}  // namespace tessaly::engine
