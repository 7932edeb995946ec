/*
 * Builds the two flights that carry the box to a target, set off the particles and fade the box
 * out. `Reset` comes first: it lays the box over the one it stands in for, restores its colours
 * and scale and gives it a canvas of its own. `GetSequence` then reads the target's position once,
 * at building, so a target that moves later is not followed.
 */
#include "preparation_event/ui/scene/gift_box_animation.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "preparation_event/ui/scene/complex_particle_system.h"

namespace tessaly::preparation_event {
namespace {

namespace Tweens = engine::Tweens;
using engine::Vec2;

}  // namespace

void EventPreparationGiftBoxAnimation::Describe(base::Fields& fields) {
  fields.Required("rect", _rect);
  fields.Optional("graphics", _graphics);
  fields.Required("animation", _animation);
}

void EventPreparationGiftBoxAnimation::Reset(engine::Node& giftBox) {
  engine::Node& box = GetNode();
  box.SetActive(true);
  box.SetParent(giftBox.Parent(), engine::Keep::World);
  box.SetWorldPosition(giftBox.WorldPosition());
  // Beside each other under one parent, equal local turns are equal turns on the screen.
  box.SetRotation(giftBox.Rotation());
  // Set after the change of parent, which keeps the world transform and so may alter the local
  // scale.
  box.SetScale(1);
  // A flight ends with the graphics at alpha 0, so without this a second one would be invisible.
  for (const base::Ref<engine::Graphic>& graphic : _graphics) {
    if (graphic) graphic->SetColor(engine::Color::White());
  }
  // Must follow `SetParent`, since the sorting order comes from the canvas around the new parent.
  LiftAboveClips();
}

void EventPreparationGiftBoxAnimation::LiftAboveClips() {
  engine::Node& box = GetNode();
  // Searched from the parent, so that the canvas the box got in an earlier `Reset` is not taken
  // for the one around it.
  const base::Ref<engine::Canvas> around =
      box.Parent() ? box.Parent()->GetComponentInParent<engine::Canvas>() : nullptr;
  base::Ref<engine::Canvas> own = box.GetComponent<engine::Canvas>();
  if (!own) own = &box.AddComponent<engine::Canvas>();
  // A canvas that sorts itself starts clear of the clips and masks above it; at the window's own order it is drawn
  // over the rest of the window, as a box flying out of the strip must be.
  own->SetSortingOrder(around ? around->SortingOrder() : 0);
  own->SetOverrideSorting(true);
}

// The position is read when the burst happens, so the particles appear where the flight has
// brought the box by then. Without `ps` the flight runs with no burst.
void EventPreparationGiftBoxAnimation::Burst(const base::Ref<EventPreparationComplexParticleSystem>& ps) {
  if (!ps || !_rect) return;
  ps->GetNode().SetWorldPosition(_rect->WorldPosition());
  ps->Play();
}

engine::Sequence EventPreparationGiftBoxAnimation::GetSequence(
    engine::Node& target, bool isVip, const base::Ref<EventPreparationComplexParticleSystem>& ps) {
  if (!isVip) return GetSequence(target, ps);
  const Vec2 to = target.WorldPosition();
  // The height still to climb also shapes the path. With the box at y 100 and the target at (400,
  // 300), `rise` is 200 and the points are (300, 300), (400, 400) and (400, 300).
  const float rise = to.y - _rect->WorldPosition().y;
  const base::Ref<engine::ClipPlayer> clips = _animation;

  engine::Sequence sequence(*this);
  sequence.Call([clips] {
    if (clips) clips->Play(AnimationName1);
  });
  sequence.Wait(Duration28);
  sequence.Call([clips] {
    if (clips) clips->Play(AnimationName2);
  });
  sequence.Append(Tweens::MoveAlong(*_rect, {{to.x - rise / 2, to.y}, {to.x, to.y + rise / 2}, to}, Duration36));
  sequence.Wait(Duration21);
  sequence.Append(Tweens::MoveY(*_rect, Distance63, Duration9).Relative());
  // The steps above take 28 + 36 + 21 + 9 = 94 sixtieths of a second. The burst at 89 therefore
  // falls within the last hop, and the fade of 5 ends together with it. Changing one duration
  // means adjusting the others.
  sequence.CallAt(Duration89, [this, ps] { Burst(ps); });
  for (const base::Ref<engine::Graphic>& graphic : _graphics) {
    if (graphic) sequence.Insert(Duration89, Tweens::Fade(*graphic, 0, Duration5));
  }
  return sequence;
}

engine::Sequence EventPreparationGiftBoxAnimation::GetSequence(
    engine::Node& target, const base::Ref<EventPreparationComplexParticleSystem>& ps) {
  const Vec2 to = target.WorldPosition();
  const float height = _rect->Size().y;
  engine::Node& box = *_rect;
  engine::Sequence sequence(*this);
  // Every step as authored: its start and its length in units of `Speed` seconds.
  const auto at = [&](float start, const engine::Tween& tween) { sequence.Insert(start / Speed, tween); };
  const auto seconds = [](float length) { return length / Speed; };
  const auto turn = [&](float degrees, float length) { return Tweens::Turn(box, degrees, seconds(length)); };
  // This `to` is a scale and hides the target position of the same name.
  const auto scale = [&](Vec2 to, float length) { return Tweens::Scale(box, to, seconds(length)); };
  // Moves by a share of the box's height, counted from wherever the previous step left it.
  const auto lift = [&](float share, float length) {
    return Tweens::MoveY(box, share * height, seconds(length)).Relative();
  };

  at(0, turn(10, 0.10f));
  at(0, scale(Vec2::Uniform(1.28f), 0.10f));
  at(0.10f, turn(0, 0.05f));
  at(0.10f, scale(Vec2::Uniform(0.85f), 0.05f));
  at(0.10f, lift(-0.15f, 0.05f));
  // An absolute move, so it also cancels the dip just before it; the later lifts count from the
  // target.
  at(0.15f, Tweens::MoveWorld(box, to, seconds(0.10f)));
  at(0.15f, scale({0.8f, 1.14f}, 0.03f));
  at(0.18f, scale({1, 1}, 0.07f));
  at(0.25f, lift(-0.24f, 0.10f));
  at(0.25f, scale({0.8f, 1.14f}, 0.05f));
  at(0.30f, scale({1.15f, 0.83f}, 0.05f));
  at(0.35f, lift(0.69f, 0.10f));
  at(0.35f, scale({1.39f, 2.08f}, 0.10f));
  at(0.45f, lift(-0.36f, 0.05f));
  at(0.45f, scale(Vec2::Uniform(2), 0.05f));
  at(0.50f, scale({2.29f, 1.78f}, 0.13f));
  at(0.50f, turn(-8.74f, 0.03f));
  at(0.53f, turn(9.7f, 0.04f));
  at(0.57f, turn(-8.74f, 0.03f));
  at(0.60f, turn(-4.37f, 0.03f));
  at(0.63f, turn(0, 0.03f));
  at(0.63f, scale({1, 1}, 0.03f));
  at(0.66f, lift(0.77f, 0.04f));
  at(0.66f, scale({2.34f, 2.28f}, 0.04f));
  // The lifts since landing add up to -0.24 + 0.69 - 0.36 + 0.77 = 0.86, so the burst comes 0.86
  // of the box's height from the target.
  sequence.CallAt(0.70f / Speed, [this, ps] { Burst(ps); });
  at(0.70f, lift(0.32f, 0.10f));
  for (const base::Ref<engine::Graphic>& graphic : _graphics) {
    if (graphic) at(0.70f, Tweens::Fade(*graphic, 0, seconds(0.10f)));
  }
  at(0.81f, scale({2.74f, 2.71f}, 0.02f));
  at(0.83f, scale({3.13f, 2.5f}, 0.03f));
  at(0.86f, scale({3.34f, 2.48f}, 0.05f));
  return sequence;
}

}  // namespace tessaly::preparation_event
