#pragma once

#include "engine/scene/node.h"

namespace tessaly::liveops {

/// Changes one coordinate of a rectangle's anchored position, keeping the other.
struct Exts {
  static void SetAnchoredPositionX(engine::Node& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
  }
  static void SetAnchoredPositionY(engine::Node& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
  }
};

}  // namespace tessaly::liveops
