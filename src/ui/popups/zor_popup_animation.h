#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::engine {
class CanvasGroup;
class Graphic;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// Pops a panel up over a dimming image, and shrinks it away again, on real time.
class ZorPopupAnimation final : public engine::Component, public IShowAnimation, public IHideAnimation {
 public:
  static constexpr float BackAnimationDuration = 0.3f;
  static constexpr float ShowAnimationDuration = 0.4f;
  static constexpr float HideAnimationDuration = 0.2f;
  static constexpr float StartScale = 0.785f;
  /// The overshoot of `ScaleEase`.
  static constexpr float ScaleFactor = 2;
  static constexpr engine::Ease FadeEase = engine::Ease::InOutCirc;
  static constexpr engine::Ease ScaleEase = engine::Ease::OutBack;
  static constexpr engine::Ease HideEase = engine::Ease::OutCubic;

  void Describe(base::Fields& fields) override;

  void PlayShow(base::Action showLogic, base::Action onComplete) override;
  void PlayHide(base::Action hideLogic, base::Action onComplete) override;

 private:
  void SetPose(float backAlpha, float contentAlpha, float scale);

  /// Authored at its full alpha.
  base::Ref<engine::Graphic> _back;
  base::Ref<engine::CanvasGroup> _content;
  engine::Tween _animation;
};

}  // namespace tessaly::ui
