/*
 * Plays a looping tap hint with a child node that moves, scales and fades under the component's
 * own node. StartAnimation attaches the component to a target and builds the loop; StopAnimation
 * ends it, restores the resting pose and deactivates the node.
 */
#include "preparation_event/ui/screen/event_preparation_tutorial_hand.h"

#include "base/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::preparation_event {

namespace Tweens = engine::Tweens;

void EventPreparationTutorialHand::Describe(base::Fields& fields) {
  fields.Required("rect", _rect);
  fields.Required("image", _image);
}

void EventPreparationTutorialHand::ConfigureSortingOrder(int order) {
  base::Ref<engine::Canvas> canvas = GetNode().GetComponent<engine::Canvas>();
  // The canvas is added once and found again on later calls.
  if (!canvas) canvas = &GetNode().AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order + 1);
}

void EventPreparationTutorialHand::Reset() {
  _rect->SetLocalPosition({});
  _rect->SetScale(1);
  _image->SetAlpha(0);
}

void EventPreparationTutorialHand::StartAnimation(engine::Node& parent, float delay) {
  if (_tutorialHandSequence.IsActive()) return;
  // Keeps the local transform, so the hand takes its place relative to the new parent.
  GetNode().SetParent(&parent, engine::Keep::Local);
  GetNode().SetActive(true);
  Reset();
  engine::Node& rect = *_rect;
  engine::Sequence sequence(*this);
  // This wait is inside the looped sequence, so it comes back in each round. With a delay of 0.5 a
  // round lasts 0.5 + 4 × 0.3 + 2 = 3.7 s.
  sequence.Wait(delay);
  // Puts the hand at its starting offset at the beginning of every round, since the move that
  // follows leaves it at zero.
  sequence.Call([&rect] { rect.SetLocalPosition({StartPositionX, StartPositionY}); });
  sequence.Append(Tweens::MoveLocal(rect, {}, ShowDuration));
  sequence.Join(Tweens::Fade(*_image, 1, ShowDuration));
  sequence.Append(Tweens::Scale(rect, PressScale, PressDuration));
  sequence.Append(Tweens::Scale(rect, 1, PressDuration));
  sequence.Append(Tweens::Fade(*_image, 0, HideDuration));
  sequence.Wait(EndDelay);
  _tutorialHandSequence = sequence.Looped(-1);
}

void EventPreparationTutorialHand::StopAnimation() {
  _tutorialHandSequence.Complete();
  _tutorialHandSequence = {};
  Reset();
  GetNode().SetActive(false);
}

}  // namespace tessaly::preparation_event
