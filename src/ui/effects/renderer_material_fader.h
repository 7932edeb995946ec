#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class Graphic;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// Fades a particle system or another graphic out through its material, some time after it was enabled.
class RendererMaterialFader final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Back to full opacity, with the whole wait ahead.
  void RestartFadeAnimation();
  void PauseFadeAnimation() { _fadeTween.Pause(); }
  void UnPauseFadeAnimation() { _fadeTween.Resume(); }
  void StopFadeAnimation() { _fadeTween.Kill(); }

 private:
  void OnEnable() override { RestartFadeAnimation(); }
  void OnDisable() override { StopFadeAnimation(); }
  void SetAlpha(float alpha);

  /// The graphic on its own node, unless another is named.
  base::Ref<engine::Graphic> _renderer;
  float _waitBeforeFadeTime = 4.5f;
  float _fadeTime = 1;
  engine::Tween _fadeTween;
};

}  // namespace tessaly::ui
