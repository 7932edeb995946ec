#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::game_screen {

/// One side's way to the target score. It grows from an edge of its parent, and is full at the parent's middle.
class ProgressBar final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  float Width() const;

  // 1 is full. Any fill ends the glow.
  void SetPercentageNow(float percentage);
  void SetPercentageAnimated(float percentage, float delay, float duration);

  /// Sweeps a light along the bar, in step with the glow of the submit button.
  void SetGlow(bool isGlow);

 private:
  void StopAnimations();
  /// The share of the parent's width that the bar covers.
  float Fill() const;
  void SetFill(float fill);

  base::Ref<engine::Node> _rect;
  bool _isLeft = true;
  base::Ref<engine::Node> _tip;
  /// May be empty.
  base::Ref<engine::Node> _glow;

  engine::Tween _progressTween;
  engine::Tween _glowTween;
};

}  // namespace tessaly::game_screen
