#pragma once

#include "base/ref.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class CanvasGroup;
class Node;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// A panel that fades in while a part of it (or itself) slides to its resting place.
struct SlidingPanel {
  /// Activated before it shows, deactivated after it hides.
  base::Ref<engine::Node> panel;
  base::Ref<engine::CanvasGroup> fade;
  /// Moved by its anchored position.
  base::Ref<engine::Node> mover;
  engine::Vec2 rest;
};

struct SlideSettings {
  /// From the resting place to where the panel comes from and goes to.
  engine::Vec2 offset{0, -45};
  float seconds = 0.33f;
  engine::Ease ease = engine::Ease::OutQuad;
};

/// Activates the panel at alpha 0 and away from its rest, then fades it in while it moves back; it ends exactly at
/// rest with alpha 1.
engine::Sequence SlideIn(const SlidingPanel& panel, const SlideSettings& settings = {});
/// Fades it out while it moves away, and deactivates it at the end.
engine::Sequence SlideOut(const SlidingPanel& panel, const SlideSettings& settings = {});

/// A little jump in size: up, down past the rest, and back to 1.
struct BounceSettings {
  float up = 1.05f;
  float upSeconds = 0.1f;
  float down = 0.88f;
  float downSeconds = 1 / 12.0f;
  float backSeconds = 1 / 12.0f;
};

/// Ends at scale 1.
engine::Sequence Bounce(engine::Node& node, const BounceSettings& settings = {});

}  // namespace tessaly::ui
