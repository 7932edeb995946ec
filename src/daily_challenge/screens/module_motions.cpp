/*
 * Holds three small scene helpers: a popup's show and hide animation, a node that slides into
 * place at start, and a copier of one node's layout to another. The popup keeps its timings in one
 * settings value built at construction and hands it, with its panel, to the shared pop functions.
 * The tweens run on unscaled time, so a slowed or paused game clock does not hold them up.
 */
#include "daily_challenge/screens/module_motions.h"

#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "ui/design/animation_utils.h"

namespace tessaly::daily_challenge {

using namespace engine;

namespace {

ui::PopSettings DefaultPop() {
  using Self = PopupDefaultAnimation;
  // The opacity steps run linearly; only the scaling steps get a custom curve.
  const ui::Easing even{.ease = Ease::Linear};
  return {.smallScale = Self::kContentShowScalingValue,
          .show = {.back = {Self::kBackgroundShowOpacityDelay, even},
                   .body = {Self::kContentShowOpacityDelay, even},
                   .scale = {Self::kContentShowScalingDelay,
                             {.curve = ui::AnimationUtils::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f)}}},
          .hide = {.back = {Self::kBackgroundHideOpacityDelay, even},
                   .body = {Self::kContentHideOpacityDelay, even},
                   .scale = {Self::kContentHideScalingDelay,
                             {.curve = ui::AnimationUtils::CreateCurve(0.64f, 0.04f, 0.35f, 1)}}}};
}

}  // namespace

PopupDefaultAnimation::PopupDefaultAnimation() : _pop(DefaultPop()) {}

void PopupDefaultAnimation::Describe(base::Fields& fields) {
  fields.Required("background", _background);
  fields.Required("contentGroup", _contentGroup);
  fields.Required("content", _content);
}

void PopupDefaultAnimation::PlayShow(base::Action showLogic, base::Action onComplete) {
  // Runs before the first frame of the animation, so the content is set up by the time it starts
  // to appear.
  showLogic();
  // The content's growth is the longest step, so the show completes with it.
  ui::PopIn(Panel(), kBackgroundOpacity, _pop).TiedTo(this).Unscaled().OnComplete(std::move(onComplete));
}

void PopupDefaultAnimation::PlayHide(base::Action hideLogic, base::Action onComplete) {
  // The background's fade is the longest step: the hide logic runs when it has faded out.
  ui::PopOut(Panel(), _pop).TiedTo(this).Unscaled().OnComplete([hideLogic, onComplete] {
    // The order is fixed: whoever waits on onComplete finds the hide logic already done.
    hideLogic();
    onComplete();
  });
}

ui::PoppingPanel PopupDefaultAnimation::Panel() const {
  // Built on each call, so it picks up the references as they are then, not as they were at
  // construction.
  return {.backImage = _background, .body = _contentGroup, .scaled = _content};
}

void DailyChallengeMovingObject::Describe(base::Fields& fields) {
  fields.Optional("delay", _delay);
  fields.Optional("time", _time);
  fields.Optional("offset", _offset);
}

void DailyChallengeMovingObject::Start() {
  Node& node = GetNode();
  const float y = node.AnchoredPosition().y;
  // Moved at once, not when the tween begins, so the node does not sit at its resting place during
  // the delay. With a resting y of 20 and an offset of -50 it waits at -30, then rises to 20.
  node.SetAnchoredPosition({node.AnchoredPosition().x, y + _offset});
  _tween = Tweens::Value(node, y + _offset, y, _time,
                         [target = base::Ref<Node>(&node)](float at) {
                           // The x is read afresh on each step, so a horizontal move made
                           // meanwhile is kept.
                           if (target) target->SetAnchoredPosition({target->AnchoredPosition().x, at});
                         })
               .Eased(Ease::OutCubic)
               .Delayed(_delay)
               .Unscaled();
}

void DailyChallengeRectDuplication::Describe(base::Fields& fields) {
  fields.Required("currentRect", _currentRect);
  fields.Required("targetRect", _targetRect);
}

void DailyChallengeRectDuplication::Duplicate() {
  // Does nothing unless both nodes are there.
  if (!_currentRect || !_targetRect) return;
  const engine::Node& from = *_currentRect;
  engine::Node& to = *_targetRect;
  // Pivot and anchors go first, as the position and size that follow are expressed relative to
  // them. Nothing links the nodes afterwards: a later change to the source needs another call.
  to.SetPivot(from.Pivot());
  to.SetAnchors(from.AnchorMin(), from.AnchorMax());
  to.SetAnchoredPosition(from.AnchoredPosition());
  to.SetSizeDelta(from.SizeDelta());
}

}  // namespace tessaly::daily_challenge
