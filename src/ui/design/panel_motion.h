#pragma once

#include "base/ref.h"
#include "engine/math/vector.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class CanvasGroup;
class Graphic;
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

/// An ease of the tweening library, or a drawn curve in its place.
struct Easing {
  engine::Ease ease = engine::Ease::Linear;
  /// Of a back ease.
  float overshoot = engine::kDefaultOvershoot;
  /// When set, it takes the place of the ease.
  engine::Curve curve;

  engine::Tween Apply(const engine::Tween& tween) const;
};

/// A popup's body that grows into place while it fades in over a dimming backdrop, an image or a group.
struct PoppingPanel {
  base::Ref<engine::Graphic> backImage;
  base::Ref<engine::CanvasGroup> backGroup;
  base::Ref<engine::CanvasGroup> body;
  /// Grows and shrinks; usually the body's node.
  base::Ref<engine::Node> scaled;
};

/// How long one part of a popup's motion takes, and how it moves.
struct PopStep {
  float seconds = 0;
  Easing easing;
};

/// The backdrop's fade, the body's fade and the body's growth, which start together.
struct PopSteps {
  PopStep back;
  PopStep body;
  PopStep scale;
};

struct PopSettings {
  /// The body's scale where it starts to grow, and where it shrinks to.
  float smallScale = 0.785f;
  PopSteps show;
  PopSteps hide;
};

/// The backdrop's alpha, the body's alpha and its scale.
void PosePopup(const PoppingPanel& panel, float backAlpha, float bodyAlpha, float scale);
/// Poses the panel clear and small, and brings the backdrop to `backAlpha` and the body to alpha 1 and scale 1. The
/// sequence ends with the longest of its steps.
engine::Sequence PopIn(const PoppingPanel& panel, float backAlpha, const PopSettings& settings);
/// From the pose it is in, the backdrop and the body to alpha 0 and the body to the small scale.
engine::Sequence PopOut(const PoppingPanel& panel, const PopSettings& settings);

}  // namespace tessaly::ui
