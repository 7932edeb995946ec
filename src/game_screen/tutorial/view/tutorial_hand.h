#pragma once

#include "engine/math/vector.h"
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
  void ShowHandAtSubmit(const engine::Node& sumbitButton, float showDelay);

 private:
  // Each replaces the running sequence and leads on to the next. Targets are in the world.
  void PlayHide(engine::Vec2 target, float showDelay);
  void PlayShow(engine::Vec2 target, float delay);
  void PlayLoop();

  base::Ref<engine::CanvasGroup> _group;
  engine::Tween _sequence;
};

}  // namespace tessaly::game_screen
