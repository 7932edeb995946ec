#pragma once

#include "engine/tween/tween.h"
#include "ui/banner/i_banner_animation.h"

namespace tessaly::engine {
class CanvasGroup;
class Node;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// A banner shrinks into place while it fades in, and fades out, on real time. Every request first finishes the one
/// that is playing, whose callback then runs.
class DefaultBannerAnimation : public base::Object, public IBannerAnimation {
 public:
  static constexpr float AnimationHideLoadingBanner = 0.8f;
  static constexpr float AnimationShowBanner = 0.8f;

  /// Without `canvasGroup` it takes the first on or below the banner. With none at all, nothing fades.
  DefaultBannerAnimation(engine::Node& banner, const base::Ref<engine::CanvasGroup>& canvasGroup);

  /// A banner that is active already is not animated.
  void Show(bool animated, base::Action callback) override;
  void Hide(bool animated, base::Action callback) override;
  void DoFinalize() override;
  /// Fades out, swaps two views inside the banner, calls `activateToObject`, and fades in. It needs the canvas group.
  void ChangeView(engine::Node& from, engine::Node& to, base::Action activateToObject, base::Action callback);

 private:
  void BeginRequest(base::Action callback);
  engine::Sequence Play(engine::Ease ease, void (DefaultBannerAnimation::*onComplete)());
  engine::Tween Fade(float from, float to, float seconds);
  void CompleteShow();
  void CompleteHide();
  void Complete();

  base::Ref<engine::Node> _banner;
  base::Ref<engine::CanvasGroup> _canvasGroup;
  base::Action _callback;
  engine::Sequence _sequence;
};

}  // namespace tessaly::ui
