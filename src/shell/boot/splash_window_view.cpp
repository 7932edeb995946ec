/*
 * Brings the logo in by fade and scale and takes it out by fade alone. The splash controller moves
 * on only through the callbacks given here, so each path has to run its callback.
 */
#include "shell/boot/splash_window_view.h"

#include "engine/canvas/canvas_group.h"
#include "engine/tween/tweens.h"
#include "ui/design/design_constants.h"

namespace tessaly::shell {
namespace {

using namespace engine;

constexpr float kStartScale = 1.35f;
constexpr float kFinishScale = 1;
constexpr float kIconStartDuration = 0.6f;
constexpr float kIconFadeOutDuration = 0.3f;

}  // namespace

void SplashWindowView::Describe(base::Fields& fields) {
  AbstractWindowView::Describe(fields);
  fields.Required("iconParent", _iconParent);
  fields.Optional("enableAnimation", _enableAnimation);
}

void SplashWindowView::StartShowAnimation(base::Action onComplete) {
  // Here the callback runs inside the call itself, so the controller's animation bit is set before
  // its OnShow returns.
  if (!_enableAnimation) {
    if (onComplete) onComplete();
    return;
  }
  Node& icon = _iconParent->GetNode();
  // The tweens are given only their end values, so the starting scale and alpha are set
  // beforehand.
  icon.SetScale(kStartScale);
  _iconParent->SetAlpha(0);
  const Curve& curve = ui::DesignConstants::CurveSplashScreenIconStart;
  // Join runs the scaling alongside the fade, so the whole takes 0.6 seconds, not 1.2.
  Sequence(this)
      .Append(Tweens::Fade(_iconParent, 1, kIconStartDuration).Eased(curve))
      .Join(Tweens::Scale(icon, kFinishScale, kIconStartDuration).Eased(curve))
      .OnComplete(std::move(onComplete));
}

void SplashWindowView::StartHideAnimation(base::Action onComplete) {
  Tweens::Fade(_iconParent, 0, kIconFadeOutDuration)
      .Eased(ui::DesignConstants::CurveSplashScreenIconFadeOut)
      .OnComplete(std::move(onComplete));
}

}  // namespace tessaly::shell
