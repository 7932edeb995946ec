#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/transitions/zor_transition.h"

namespace tessaly::engine {
class CanvasGroup;
class Graphic;
class SpriteMask;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// What a slide needs of a window.
class IAnimatedTransitionWindow {
 public:
  virtual ~IAnimatedTransitionWindow() = default;

  /// The rectangle that moves. It rests at (0, 0).
  virtual base::Ref<engine::Node> GetContent() const = 0;
  virtual void PlayContentBlackoutFade(ZorTransitionType type, float duration, const engine::Curve& curve) = 0;
  virtual void DisableBlackout() = 0;
};

/// What a modal transition needs of a window.
class IAnimatedModalWindow {
 public:
  virtual ~IAnimatedModalWindow() = default;

  /// The panel. It rests at (0, 0).
  virtual base::Ref<engine::Node> GetContent() const = 0;
  virtual void PlayBackgroundFade(ZorTransitionType type, float duration, const engine::Curve& curve) = 0;
  virtual void DisableBackground() = 0;
  virtual void EnableBackground() = 0;
  virtual void PlayModalFullBlackout(ZorTransitionType type, float duration, const engine::Curve& curve) = 0;
  virtual void PlayModalContentBlackout(ZorTransitionType type, float duration, const engine::Curve& curve) = 0;
  /// Clips the panel to its resting place.
  virtual void SetMask(bool isOn) = 0;
};

/// An image that dims what lies under it, authored at its full alpha.
struct Dimmer {
  base::Ref<engine::Graphic> image;

  /// Fades it in going forward and out going back. It ends at its full alpha, and inactive unless `staysOn`.
  void Fade(ZorTransitionType type, float duration, const engine::Curve& curve, bool staysOn);
  void SetOn(bool isOn);

 private:
  engine::Tween _fade;
};

/// On the root of a window that slides, or that others slide over.
class TransitionWindowBehaviour final : public engine::Component, public IAnimatedTransitionWindow {
 public:
  void Describe(base::Fields& fields) override;

  base::Ref<engine::Node> GetContent() const override { return _contentRect; }
  void PlayContentBlackoutFade(ZorTransitionType type, float duration, const engine::Curve& curve) override;
  void DisableBlackout() override { _contentBlackout.SetOn(false); }

 private:
  base::Ref<engine::Node> _contentRect;
  Dimmer _contentBlackout;
};

/// On the root of a modal window.
class ModalWindowBehaviour final : public engine::Component, public IAnimatedModalWindow {
 public:
  void Describe(base::Fields& fields) override;

  base::Ref<engine::Node> GetContent() const override { return _contentRect; }
  void PlayBackgroundFade(ZorTransitionType type, float duration, const engine::Curve& curve) override;
  void DisableBackground() override { _background.SetOn(false); }
  void EnableBackground() override { _background.SetOn(true); }
  void PlayModalFullBlackout(ZorTransitionType type, float duration, const engine::Curve& curve) override;
  void PlayModalContentBlackout(ZorTransitionType type, float duration, const engine::Curve& curve) override;
  void SetMask(bool isOn) override;

 private:
  void OnDisable() override;

  base::Ref<engine::Node> _contentRect;
  base::Ref<engine::CanvasGroup> _modalContentBlackoutCanvasGroup;
  base::Ref<engine::CanvasGroup> _modalFullBlackoutCanvasGroup;
  Dimmer _background;
  base::Ref<engine::SpriteMask> _mask;
  base::Ref<engine::Graphic> _maskGraphic;
};

}  // namespace tessaly::ui
