#pragma once

#include "base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/design/panel_motion.h"
#include "ui/effects/steady_rotation.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::engine {
class CanvasGroup;
class Image;
class Node;
}  // namespace tessaly::engine

// The small motions of the module's templates.
namespace tessaly::daily_challenge {

/// The show and hide of the module's popups: the ground darkens while the content fades in and grows with an
/// overshoot; the hide fades and shrinks it. The fades are even; the sizes move on the two curves.
class PopupDefaultAnimation final : public engine::Component, public ui::IShowAnimation, public ui::IHideAnimation {
 public:
  static constexpr float kBackgroundShowOpacityDelay = 0.3f;
  static constexpr float kContentShowScalingDelay = 0.4f;
  static constexpr float kContentShowOpacityDelay = 0.25f;
  static constexpr float kContentShowScalingValue = 0.8f;
  static constexpr float kBackgroundHideOpacityDelay = 0.3f;
  static constexpr float kContentHideScalingDelay = 0.2f;
  static constexpr float kContentHideOpacityDelay = 0.2f;
  static constexpr float kContentHideScalingValue = 0.8f;
  static constexpr float kBackgroundOpacity = 0.6f;

  PopupDefaultAnimation();

  void Describe(base::Fields& fields) override;
  /// Each play runs to its end, also when the other starts meanwhile.
  void PlayShow(base::Action showLogic, base::Action onComplete) override;
  void PlayHide(base::Action hideLogic, base::Action onComplete) override;

 private:
  ui::PoppingPanel Panel() const;

  base::Ref<engine::Image> _background;
  base::Ref<engine::CanvasGroup> _contentGroup;
  base::Ref<engine::Node> _content;
  const ui::PopSettings _pop;
};

/// Comes down into place from `offset` above, once, when it starts.
class DailyChallengeMovingObject final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

 protected:
  void Start() override;
  void OnDisable() override { _tween.Pause(); }
  void OnDestroy() override { _tween.Complete(); }

 private:
  float _delay = 0.3f;
  float _time = 1;
  float _offset = 300;
  engine::Tween _tween;
};

/// Turns without end at a steady speed, as rays do.
class DailyChallengeRotatingScript final : public ui::SteadyRotation {
 public:
  DailyChallengeRotatingScript() : SteadyRotation(10, Ending::Kill) {}
};

/// Keeps one rect placed as another: at start and whenever its own rect changes size, `targetRect` takes the pivot,
/// anchors, position and size of `currentRect`.
class DailyChallengeRectDuplication final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

 protected:
  void Start() override { Duplicate(); }
  void OnRectSizeChanged() override { Duplicate(); }

 private:
  void Duplicate();

  base::Ref<engine::Node> _currentRect;
  base::Ref<engine::Node> _targetRect;
};

}  // namespace tessaly::daily_challenge
