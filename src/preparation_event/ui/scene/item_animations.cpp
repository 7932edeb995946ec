/*
 * Builds the show, hide and replace tweens for two kinds of item: lightings, which change only in
 * colour and alpha, and objects, which can also change scale and wear a highlight material.
 * Building a tween leaves the item as it is; its alpha, material and scale change when the steps
 * play. Target colours, scales and the material to restore are read at building, so the item must
 * be initialised and sized by then.
 */
#include "preparation_event/ui/scene/item_animations.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "preparation_event/ui/scene/effects_helper.h"
#include "preparation_event/ui/scene/event_preparation_item.h"

namespace tessaly::preparation_event {
namespace {

using engine::Color;
using engine::Ease;
using engine::Sequence;
using engine::Tween;
namespace Tweens = engine::Tweens;

constexpr float kThird = 0.33333334f;
constexpr float kFiveTwelfths = 0.41666666f;
// Equals 1/4 + 1/3, which lets the two last fades of the object's hide tween end at the same
// moment.
constexpr float kSevenTwelfths = 0.5833333f;
// In the usual overlay blend, 0.5 leaves the colour beneath unchanged, so moving to this grey
// takes the highlight away.
constexpr Color kMidGray{0.5f, 0.5f, 0.5f, 1};

/// The highlight copy's overlay to `color`; nothing to add without a copy.
void JoinOverlay(Sequence& sequence, const base::Ref<engine::Material>& highlight, Color color, float seconds) {
  // `Join` runs beside the step added just before, so this has to be called right after the step
  // it accompanies.
  const auto tween = EventPreparationEffectsHelper::GetColorTween(highlight, color, Color::Clear(),
                                                                  LightingOverlayType::Overlay, seconds, Ease::Linear);
  if (tween) sequence.Join(*tween);
}

}  // namespace

// Runs from the picture's present colour, with its alpha replaced by `startAlpha`, to `to`. The
// alpha is set when the tween starts and not when it is built, so a tween waiting its turn does
// not make the item jump.
Tween EventPreparationItemAnimationLighting::Fade(float startAlpha, Color to, float seconds, float delay,
                                                  bool isEased) {
  EventPreparationItem* item = Item;
  Tween tween = Tweens::Recolor(item->Image(), to, seconds);
  if (isEased) tween = tween.Eased(Ease::OutSine);
  if (delay > 0) tween = tween.Delayed(delay);
  return tween.OnStart(item->Image(), [item, startAlpha] { item->SetAlpha(startAlpha); });
}

Tween EventPreparationItemAnimationLighting::GetSimpleShowTween() {
  return Fade(0, Item->Settings().Color(), 1.0f, 0, false);
}

// One second of delay and one of OutSine, the same timing as the container's
// `GetLightingTween(true)`, so picture and tint move together when both start at once.
Tween EventPreparationItemAnimationLighting::GetOldShowTween() {
  return Fade(0, Item->Settings().Color(), 1.0f, 1.0f, true);
}

Tween EventPreparationItemAnimationLighting::GetOldHideTween() {
  return Fade(Item->Settings().Color().a, Item->ColorClear(), 1.0f, 1.0f, true);
}

// The unnamed parameters have no effect here: a lighting takes no highlight, does not wait and
// does not call the action. The half second matches the container's newer lighting tween while a
// lighting is on.
Tween EventPreparationItemAnimationLighting::GetShowTween(const base::Ref<engine::Material>&, const engine::Shader*,
                                                          float, base::Action) {
  return Fade(0, Item->Settings().Color(), 0.5f, 0, true);
}

Tween EventPreparationItemAnimationLighting::GetHideTween(float, base::Action) {
  return Fade(Item->Settings().Color().a, Item->ColorClear(), 1.0f, 1.0f, true);
}

Tween EventPreparationItemAnimationLighting::GetReplaceTween(const base::Ref<engine::Material>&, const engine::Shader*,
                                                             float, base::Action) {
  return Fade(0, Item->Settings().Color(), 0.5f, 0, true);
}

// A copy, so that the overlay tweens do not recolour the material passed in. It belongs to the
// sequence that uses it, and `GiveBack` destroys it there. Without a material the result is null
// and the sequence runs with no overlay.
base::Ref<engine::Material> EventPreparationItemAnimationObject::Highlight(const base::Ref<engine::Material>& material,
                                                                           const engine::Shader* shader) {
  if (!material) return nullptr;
  base::Ref<engine::Material> copy = material->Copy();
  copy->SetShader(shader);
  return copy;
}

// The shared opening of the show and replace tweens. Material and alpha change only after the
// delay, so the item keeps its look until then. The scale comes from the picture's size at
// building: at 80 by 40 scene units the shorter side grows to 48, a scale of 1.2, while a picture
// without a size stays at 1.
Sequence EventPreparationItemAnimationObject::PopIn(const base::Ref<engine::Material>& highlight, float delay) {
  EventPreparationItem* item = Item;
  engine::Image& image = item->Image();
  Sequence sequence(image);
  sequence.Wait(delay);
  sequence.Call([item, highlight] {
    item->SetMaterial(highlight);
    item->SetAlpha(0);
  });
  sequence.Append(Tweens::Recolor(image, item->Settings().Color(), kThird));
  sequence.Join(Tweens::Scale(image.GetNode(), item->GetScalesForAnimations().first, kThird));
  JoinOverlay(sequence, highlight, _overlayColor, kThird);
  return sequence;
}

// The old material goes back on before the copy is destroyed, so the picture never wears a
// destroyed one. Add this as the last step, after the last overlay tween on the copy.
void EventPreparationItemAnimationObject::GiveBack(Sequence& sequence, const base::Ref<engine::Material>& before,
                                                   const base::Ref<engine::Material>& highlight) {
  EventPreparationItem* item = Item;
  sequence.Call([item, before, highlight] {
    item->SetMaterial(before);
    engine::Destroy(highlight);
  });
}

Tween EventPreparationItemAnimationObject::GetSimpleShowTween() {
  EventPreparationItem* item = Item;
  return Tweens::Recolor(item->Image(), item->Settings().Color(), 0.4f)
      .Eased(Ease::OutSine)
      .OnStart(item->Image(), [item] { item->SetAlpha(0); });
}

// Five steps of 0.4 s, 2 s in all, alternate between shown and clear. The odd count makes the last
// step end where the first one led: showing runs shown, clear, shown, clear, shown, and hiding the
// reverse.
Tween EventPreparationItemAnimationObject::Blink(bool isShowing) {
  EventPreparationItem* item = Item;
  const Color shown = item->Settings().Color();
  const Color clear = item->ColorClear();
  const float startAlpha = isShowing ? 0 : shown.a;
  Sequence sequence(item->Image());
  sequence.Call([item, startAlpha] { item->SetAlpha(startAlpha); });
  for (int step = 0; step < 5; ++step) {
    const bool toShown = (step % 2 == 0) == isShowing;
    sequence.Append(Tweens::Recolor(item->Image(), toShown ? shown : clear, 0.4f).Eased(Ease::OutSine));
  }
  return sequence;
}

Tween EventPreparationItemAnimationObject::GetOldShowTween() {
  return Blink(true);
}

Tween EventPreparationItemAnimationObject::GetOldHideTween() {
  return Blink(false);
}

Tween EventPreparationItemAnimationObject::GetShowTween(const base::Ref<engine::Material>& material,
                                                        const engine::Shader* shader, float delay,
                                                        base::Action playEffect) {
  engine::Node& picture = Item->Image().GetNode();
  // Read before the sequence plays, since `PopIn` puts the highlight on in its place.
  const base::Ref<engine::Material> before = Item->Material();
  const base::Ref<engine::Material> highlight = Highlight(material, shader);
  const auto shrink = Item->GetScalesForAnimations().second;

  Sequence sequence = PopIn(highlight, delay);
  sequence.Append(Tweens::Scale(picture, shrink, kThird));
  JoinOverlay(sequence, highlight, kMidGray, kThird);
  // The effect comes at `delay` + 2/3 s, when the picture is at its smallest.
  if (playEffect) sequence.Call(std::move(playEffect));
  sequence.Append(Tweens::Scale(picture, engine::Vec2{1, 1}, kThird));
  JoinOverlay(sequence, highlight, _overlayColor, kThird);
  sequence.Wait(kThird);
  JoinOverlay(sequence, highlight, kMidGray, kThird);
  GiveBack(sequence, before, highlight);
  return sequence;
}

Tween EventPreparationItemAnimationObject::GetHideTween(float delay, base::Action playEffect) {
  EventPreparationItem* item = Item;
  engine::Image& image = item->Image();
  engine::Node& picture = image.GetNode();
  const auto [grow, shrink] = item->GetScalesForAnimations();

  Sequence sequence(image);
  sequence.Wait(delay);
  sequence.Append(Tweens::Scale(picture, shrink, 0.25f));
  sequence.Join(Tweens::Recolor(image, _fadeColor, 0.25f));
  sequence.Append(Tweens::Scale(picture, grow, kFiveTwelfths));
  sequence.Join(Tweens::Recolor(image, Color::White(), kFiveTwelfths));
  if (playEffect) sequence.Call(std::move(playEffect));
  // `Insert` counts from the start of the sequence, so this sum must match the wait and the two
  // scale steps above. With no delay it is 2/3 s: the scale to 0.8 ends at about 1.08 s and both
  // fades at 1.25 s.
  const float lastStep = delay + 0.25f + kFiveTwelfths;
  sequence.Append(Tweens::Scale(picture, 0.8f, kFiveTwelfths));
  sequence.Insert(lastStep, Tweens::Recolor(image, _fadeColor, kSevenTwelfths));
  // Started later, the fade to clear wins over the fade to grey while both run, and they end together.
  sequence.Insert(lastStep + 0.25f, Tweens::Recolor(image, item->ColorClear(), kThird));
  return sequence;
}

Tween EventPreparationItemAnimationObject::GetReplaceTween(const base::Ref<engine::Material>& material,
                                                           const engine::Shader* shader, float delay,
                                                           base::Action playEffect) {
  const base::Ref<engine::Material> before = Item->Material();
  const base::Ref<engine::Material> highlight = Highlight(material, shader);

  Sequence sequence = PopIn(highlight, delay);
  // With no shrinking step in between, the effect comes at `delay` + 1/3 s, at the picture's
  // largest.
  if (playEffect) sequence.Call(std::move(playEffect));
  sequence.Append(Tweens::Scale(Item->Image().GetNode(), engine::Vec2{1, 1}, kThird));
  // With a highlight, the overlay outlasts the scaling by 1/4 s, so the old material returns at
  // `delay` + 11/12 s; without one, the sequence ends at `delay` + 2/3 s.
  JoinOverlay(sequence, highlight, kMidGray, kSevenTwelfths);
  GiveBack(sequence, before, highlight);
  return sequence;
}

}  // namespace tessaly::preparation_event
