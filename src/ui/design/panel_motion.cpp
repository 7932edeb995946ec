#include "ui/design/panel_motion.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::ui {

namespace Tweens = engine::Tweens;

namespace {

void Pose(const SlidingPanel& panel, float alpha, engine::Vec2 position) {
  if (panel.fade) panel.fade->SetAlpha(alpha);
  if (panel.mover) panel.mover->SetAnchoredPosition(position);
}

}  // namespace

engine::Sequence SlideIn(const SlidingPanel& panel, const SlideSettings& settings) {
  const engine::Vec2 away = panel.rest + settings.offset;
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
  return sequence.Call([panel, away] {
    Pose(panel, 0, away);
    if (panel.panel) panel.panel->SetActive(false);
  });
}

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
