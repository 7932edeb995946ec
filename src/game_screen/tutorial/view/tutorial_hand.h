#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class CanvasGroup;
}

namespace tessaly::game_screen {

class Cell;

/// A hand that keeps tapping on what the player is to tap. Its pivot is the fingertip.
class TutorialHand final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Also lets that tile take taps, at once.
  void ShowHandAtCellTarget(Cell& cell, float showDelay);
  void ShowHandAtSubmit(engine::Node& sumbitButton, float showDelay);

 private:
  struct Target {
    base::Ref<engine::Node> node;
    /// Above the node's pivot, in its heights.
    float y = 0;
    float tiltDegrees = 0;
  };

  /// Stays on the target, which a rotation of the screen may move.
  void LateUpdate() override;

  // Each replaces the running sequence and leads on to the next.
  void PlayHide(const Target& next, float showDelay);
  void PlayShow(const Target& target, float delay);
  void PlayLoop();

  base::Ref<engine::CanvasGroup> _group;
  Target _target;
  engine::Tween _sequence;
};

}  // namespace tessaly::game_screen
