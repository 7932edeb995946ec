#pragma once

#include <optional>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "ui/banner/i_banner_animation.h"

namespace tessaly::engine {
class CanvasGroup;
class Node;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// How a banner comes and goes.
struct BannerMotion {
  float ShowSeconds = 0.8f;
  float HideSeconds = 0.8f;
  /// The scale it starts its entrance at.
  float EntranceScale = 1.3f;
  /// With a value, it grows past its size to this scale in 0.7 of the show and settles in the rest.
  std::optional<float> Overshoot;
  /// Its alpha at the start of the entrance.
  float EntranceAlpha = 0;
  engine::Ease ShowEase = engine::Ease::InOutQuad;

  /// Shrinks into place while it fades in: the carousel's.
  static BannerMotion Shrink() { return {}; }
  /// Pops up from half its size past its own and back, from a faint start, in `show` seconds.
  static BannerMotion Pop(float show = 0.3f, float hide = 0.3f) {
    return {show, hide, 0.5f, 1.05f, 0.15f, engine::Ease::Linear};
  }
};

/// A banner that comes in as its motion says and fades out, on real time. Every request first finishes the one that
/// is playing, whose callback then runs.
class DefaultBannerAnimation : public base::Object, public IBannerAnimation {
 public:
  static constexpr float AnimationHideLoadingBanner = 0.8f;
  static constexpr float AnimationShowBanner = 0.8f;

  /// Without `canvasGroup` it takes the first on or below the banner. With none at all, nothing fades.
  DefaultBannerAnimation(engine::Node& banner, const base::Ref<engine::CanvasGroup>& canvasGroup,
                         BannerMotion motion = BannerMotion::Shrink());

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

  BannerMotion _motion;
  base::Ref<engine::Node> _banner;
  base::Ref<engine::CanvasGroup> _canvasGroup;
  base::Action _callback;
  engine::Sequence _sequence;
};

}  // namespace tessaly::ui
