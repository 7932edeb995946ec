/*
 * Fades a graphic's material from alpha 1 to 0 after a wait. The running tween is kept in a field,
 * so that pausing, resuming and stopping act on the same fade.
 */
#include "ui/effects/renderer_material_fader.h"

#include "engine/drawing/graphic.h"
#include "engine/drawing/material.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::ui {

void RendererMaterialFader::Describe(base::Fields& fields) {
  fields.Optional("renderer", _renderer);
  fields.Optional("waitBeforeFadeTime", _waitBeforeFadeTime);
  fields.Optional("fadeTime", _fadeTime);
}

void RendererMaterialFader::RestartFadeAnimation() {
  if (!_renderer) _renderer = GetNode().GetComponent<engine::Graphic>();
  SetAlpha(1);
  // The old fade must end before its handle is replaced, or two tweens would write the alpha at
  // once.
  _fadeTween.Kill();
  _fadeTween = engine::Tweens::Value(this, 1, 0, _fadeTime, [this](float alpha) { SetAlpha(alpha); })
                   .Delayed(_waitBeforeFadeTime)
                   .TiedTo(*_renderer);
}

void RendererMaterialFader::SetAlpha(float alpha) {
  engine::Material& material = _renderer->OwnMaterial();
  material.SetColor(material.GetColor().WithAlpha(alpha));
}

}  // namespace tessaly::ui
