#pragma once

#include "base/ref.h"
#include "engine/drawing/image.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::preparation_event {

/// The pointing hand that shows the player where to tap: it comes in, presses, fades out and waits, over and over.
class EventPreparationTutorialHand final : public engine::Component {
 public:
  static constexpr float EndDelay = 2;
  static constexpr float StartPositionX = 26;
  static constexpr float StartPositionY = -24;
  static constexpr float ShowDuration = 0.3f;
  static constexpr float PressDuration = 0.3f;
  static constexpr float PressScale = 0.8f;
  static constexpr float HideDuration = 0.3f;

  void Describe(base::Fields& fields) override;

  /// Draws the hand one above the window's own sorting order.
  void ConfigureSortingOrder(int order);
  /// Under `parent`, after `delay` seconds; a hand already running keeps running where it is.
  void StartAnimation(engine::Node& parent, float delay);
  void StopAnimation();
  void Reset();
  bool IsRunning() const { return _tutorialHandSequence.IsActive(); }

 protected:
  void OnDestroy() override { _tutorialHandSequence.Kill(); }

 private:
  base::Ref<engine::Node> _rect;
  base::Ref<engine::Image> _image;
  engine::Tween _tutorialHandSequence;
};

}  // namespace tessaly::preparation_event
