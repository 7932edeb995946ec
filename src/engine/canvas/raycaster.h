#pragma once

#include "engine/scene/component.h"

namespace tessaly::engine {

/// Lets the pointer hit the graphics of its node's subtree, while it is enabled. The nearest one above a graphic
/// decides, but none reaches into a canvas that overrides sorting.
class Raycaster final : public Component {};

}  // namespace tessaly::engine
