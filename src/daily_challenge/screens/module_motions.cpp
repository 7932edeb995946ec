#include "daily_challenge/screens/module_motions.h"

#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::daily_challenge {

using namespace engine;

void PopupDefaultAnimation::Describe(base::Fields& fields) {
  fields.Required("background", _background);
  fields.Required("contentGroup", _contentGroup);
  fields.Required("content", _content);
}

void PopupDefaultAnimation::PlayShow(base::Action showLogic, base::Action onComplete) {
  showLogic();
  _background->SetAlpha(0);
  _contentGroup->SetAlpha(0);
  _content->SetScale(kContentShowScalingValue);
  Tweens::Fade(*_background, kBackgroundOpacity, kBackgroundShowOpacityDelay).Unscaled();
  Tweens::Fade(*_contentGroup, 1, kContentShowOpacityDelay).Unscaled();
  Tweens::Scale(*_content, 1, kContentShowScalingDelay).Eased(_showCurve).Unscaled().OnComplete(this, [onComplete] {
    onComplete();
  });
}

void PopupDefaultAnimation::PlayHide(base::Action hideLogic, base::Action onComplete) {
  Tweens::Fade(*_background, 0, kBackgroundHideOpacityDelay).Unscaled().OnComplete(this, [hideLogic, onComplete] {
    hideLogic();
    onComplete();
  });
  Tweens::Fade(*_contentGroup, 0, kContentHideOpacityDelay).Unscaled();
  Tweens::Scale(*_content, kContentHideScalingValue, kContentHideScalingDelay).Eased(_hideCurve).Unscaled();
}

void DailyChallengeMovingObject::Describe(base::Fields& fields) {
  fields.Optional("delay", _delay);
  fields.Optional("time", _time);
  fields.Optional("offset", _offset);
}

void DailyChallengeMovingObject::Start() {
  Node& node = GetNode();
  const float y = node.AnchoredPosition().y;
  node.SetAnchoredPosition({node.AnchoredPosition().x, y + _offset});
  _tween = Tweens::Value(node, y + _offset, y, _time,
                         [target = base::Ref<Node>(&node)](float at) {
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
  if (!_currentRect || !_targetRect) return;
  const engine::Node& from = *_currentRect;
  engine::Node& to = *_targetRect;
  to.SetPivot(from.Pivot());
  to.SetAnchors(from.AnchorMin(), from.AnchorMax());
  to.SetAnchoredPosition(from.AnchoredPosition());
  to.SetSizeDelta(from.SizeDelta());
}

}  // namespace tessaly::daily_challenge
