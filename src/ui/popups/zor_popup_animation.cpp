#include "ui/popups/zor_popup_animation.h"

#include "engine/canvas/canvas_group.h"
#include "engine/drawing/graphic.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::ui {

namespace Tweens = engine::Tweens;

void ZorPopupAnimation::Describe(base::Fields& fields) {
  fields.Required("back", _back);
  fields.Required("content", _content);
}

void ZorPopupAnimation::PlayShow(base::Action showLogic, base::Action onComplete) {
  // Either animation ends in the resting pose, which is where the full alpha is read.
  _animation.Complete();
  const float backAlpha = _back->GetColor().a;
  SetPose(0, 0, StartScale);
  _animation = engine::Sequence(this)
                   .Append(Tweens::Fade(_back, backAlpha, BackAnimationDuration).Eased(FadeEase))
                   .Join(Tweens::Fade(_content, 1, ShowAnimationDuration).Eased(ScaleEase, ScaleFactor))
                   .Join(Tweens::Scale(_content->GetNode(), 1, ShowAnimationDuration).Eased(ScaleEase, ScaleFactor))
                   .Unscaled()
                   .OnComplete(std::move(onComplete));
  base::Invoke(showLogic);
}

void ZorPopupAnimation::PlayHide(base::Action hideLogic, base::Action onComplete) {
  _animation.Complete();
  const float backAlpha = _back->GetColor().a;
  _animation = engine::Sequence(this)
                   .Append(Tweens::Fade(_back, 0, HideAnimationDuration).Eased(HideEase))
                   .Join(Tweens::Fade(_content, 0, HideAnimationDuration).Eased(HideEase))
                   .Join(Tweens::Scale(_content->GetNode(), StartScale, HideAnimationDuration).Eased(HideEase))
                   .Unscaled()
                   .OnComplete([this, backAlpha, hideLogic, onComplete] {
                     SetPose(backAlpha, 1, 1);
                     base::Invoke(hideLogic);
                     base::Invoke(onComplete);
                   });
}

void ZorPopupAnimation::SetPose(float backAlpha, float contentAlpha, float scale) {
  _back->SetColor(_back->GetColor().WithAlpha(backAlpha));
  _content->SetAlpha(contentAlpha);
  _content->GetNode().SetScale(scale);
}

}  // namespace tessaly::ui
