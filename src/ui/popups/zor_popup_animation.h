#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/design/panel_motion.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::engine {
class CanvasGroup;
class Graphic;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// Pops a panel up over a dimming image, and shrinks it away again, on real time.
class ZorPopupAnimation : public engine::Component, public IShowAnimation, public IHideAnimation {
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

  /// The timings above: the dim in 0.3 s, the panel's alpha and size in 0.4 s with an overshoot of `ScaleFactor`,
  /// all three out in 0.2 s.
  static PopSettings Pop();

  ZorPopupAnimation() : ZorPopupAnimation(Pop()) {}

  void Describe(base::Fields& fields) override;

  void PlayShow(base::Action showLogic, base::Action onComplete) override;
  void PlayHide(base::Action hideLogic, base::Action onComplete) override;

 protected:
  /// For popups whose motion has other timings.
  explicit ZorPopupAnimation(PopSettings pop) : _pop(std::move(pop)) {}

 private:
  PoppingPanel Panel() const;

  PopSettings _pop;
  /// Authored at its full alpha.
  base::Ref<engine::Graphic> _back;
  base::Ref<engine::CanvasGroup> _content;
  engine::Tween _animation;
};

}  // namespace tessaly::ui
