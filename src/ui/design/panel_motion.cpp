/*
 * Builds the tween sequences that slide panels, pop popups and bounce nodes, and returns them to
 * the caller. The parts of a panel are optional: a null one is left out of the poses and the
 * tweens alike. Both slides work out the same away position, so one leaves the panel where the
 * other starts. Slides and bounces end with a callback that sets the final values, while pops end
 * where their tweens do.
 */
#include "ui/design/panel_motion.h"

#include "engine/canvas/canvas_group.h"
#include "engine/drawing/graphic.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::ui {

namespace Tweens = engine::Tweens;

namespace {

void Pose(const SlidingPanel& panel, float alpha, engine::Vec2 position) {
  if (panel.fade) panel.fade->SetAlpha(alpha);
  if (panel.mover) panel.mover->SetAnchoredPosition(position);
}

/// The three steps of a pop, joined on one sequence tied to the body.
engine::Sequence Pop(const PoppingPanel& panel, float backAlpha, float bodyAlpha, float scale, const PopSteps& steps) {
  engine::Sequence sequence(panel.scaled);
  // An image and a group may both be set; they share `steps.back` and so fade alike.
  if (panel.backImage) {
    sequence.Join(steps.back.easing.Apply(Tweens::Fade(panel.backImage, backAlpha, steps.back.seconds)));
  }
  if (panel.backGroup) {
    sequence.Join(steps.back.easing.Apply(Tweens::Fade(panel.backGroup, backAlpha, steps.back.seconds)));
  }
  if (panel.body) sequence.Join(steps.body.easing.Apply(Tweens::Fade(panel.body, bodyAlpha, steps.body.seconds)));
  if (panel.scaled) sequence.Join(steps.scale.easing.Apply(Tweens::Scale(panel.scaled, scale, steps.scale.seconds)));
  return sequence;
}

}  // namespace

engine::Sequence SlideIn(const SlidingPanel& panel, const SlideSettings& settings) {
  // With the default offset, a rest of (10, 20) gives (10, -25).
  const engine::Vec2 away = panel.rest + settings.offset;
  // The start pose is part of the sequence, so building it does not yet move the panel. The
  // callback takes copies because `panel` and `settings` are references that may be gone when it
  // runs.
  engine::Sequence sequence = engine::Sequence(panel.panel).CallFirst([panel, away] {
    if (panel.panel) panel.panel->SetActive(true);
    Pose(panel, 0, away);
  });
  if (panel.fade) sequence.Join(Tweens::Fade(panel.fade, 1, settings.seconds).Eased(settings.ease));
  if (panel.mover) sequence.Join(Tweens::Move(panel.mover, panel.rest, settings.seconds).Eased(settings.ease));
  // The ends are set exactly, whatever the ease.
  return sequence.Call([panel] { Pose(panel, 1, panel.rest); });
}

engine::Sequence SlideOut(const SlidingPanel& panel, const SlideSettings& settings) {
  const engine::Vec2 away = panel.rest + settings.offset;
  engine::Sequence sequence(panel.panel);
  if (panel.fade) sequence.Join(Tweens::Fade(panel.fade, 0, settings.seconds).Eased(settings.ease));
  if (panel.mover) sequence.Join(Tweens::Move(panel.mover, away, settings.seconds).Eased(settings.ease));
  // Deactivation has to wait for this last callback, or the panel would vanish before its fade is
  // seen.
  return sequence.Call([panel, away] {
    Pose(panel, 0, away);
    if (panel.panel) panel.panel->SetActive(false);
  });
}

engine::Tween Easing::Apply(const engine::Tween& tween) const {
  // With a curve set, both `ease` and `overshoot` are ignored.
  return curve.IsEmpty() ? tween.Eased(ease, overshoot) : tween.Eased(curve);
}

void PosePopup(const PoppingPanel& panel, float backAlpha, float bodyAlpha, float scale) {
  if (panel.backImage) panel.backImage->SetAlpha(backAlpha);
  if (panel.backGroup) panel.backGroup->SetAlpha(backAlpha);
  if (panel.body) panel.body->SetAlpha(bodyAlpha);
  if (panel.scaled) panel.scaled->SetScale(scale);
}

engine::Sequence PopIn(const PoppingPanel& panel, float backAlpha, const PopSettings& settings) {
  // Posed right away, not inside the sequence as in `SlideIn`, so the popup is already clear and
  // small when the caller gets the sequence.
  PosePopup(panel, 0, 0, settings.smallScale);
  return Pop(panel, backAlpha, 1, 1, settings.show);
}

engine::Sequence PopOut(const PoppingPanel& panel, const PopSettings& settings) {
  return Pop(panel, 0, 0, settings.smallScale, settings.hide);
}

// The three scalings are appended, not joined, so their times add up: with the defaults 0.1 + 1/12
// + 1/12, about 0.27 seconds.
engine::Sequence Bounce(engine::Node& node, const BounceSettings& settings) {
  return engine::Sequence(node)
      .Append(Tweens::Scale(node, settings.up, settings.upSeconds))
      .Append(Tweens::Scale(node, settings.down, settings.downSeconds))
      .Append(Tweens::Scale(node, 1, settings.backSeconds))
      .Call([node = base::Ref<engine::Node>(&node)] {
        if (node) node->SetScale(1);
      });
}

}  // namespace tessaly::ui
