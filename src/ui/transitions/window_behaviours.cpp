/*
 * Carries out the fades, backgrounds and masks that the transitions ask of a window. A Dimmer
 * fades one image up to that image's own alpha, while FadeGroup takes a canvas group between 0 and
 * 1. Each ends a running fade before it starts another, so two never write the same alpha. The
 * fades run on unscaled time, so slowing or pausing game time does not hold them up.
 */
#include "ui/transitions/window_behaviours.h"

#include "core/screen/screen_utils.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/graphic.h"
#include "engine/drawing/sprite_mask.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::ui {
namespace {

engine::Tween FadeGroup(const base::Ref<engine::CanvasGroup>& group, ZorTransitionType type, float duration,
                        const engine::Curve& curve) {
  const bool isForward = IsForward(type);
  if (!group) return {};
  // The old fade is dropped where it stands, and the alpha then jumps to the start value, so the
  // new fade runs its full range.
  engine::Tweens::KillAll(group);
  group->SetAlpha(isForward ? 0 : 1);
  return engine::Tweens::Fade(group, isForward ? 1 : 0, duration).Eased(curve).Unscaled();
}

}  // namespace

void Dimmer::Fade(ZorTransitionType type, float duration, const engine::Curve& curve, bool staysOn) {
  const bool isForward = IsForward(type);
  if (!image) return;
  // Also ends a running fade, which puts the full alpha back.
  SetOn(true);
  const engine::Color full = image->GetColor();
  // An image with an alpha of 0.6 goes from 0 to 0.6 forward, and from 0.6 to 0 back.
  if (isForward) image->SetColor(full.WithAlpha(0));
  _fade = engine::Tweens::Fade(image, isForward ? full.a : 0, duration)
              .Eased(curve)
              .Unscaled()
              .OnComplete([image = image, full, staysOn] {
                // After fading out the alpha is 0, and the next Fade would read that as the full
                // value if it were not put back. Only the alpha is written, so a colour changed
                // during the fade is kept.
                image->SetColor(image->GetColor().WithAlpha(full.a));
                image->GetNode().SetActive(staysOn);
              });
}

void Dimmer::SetOn(bool isOn) {
  // Completing the fade runs its handler, which sets the node active or inactive by itself, so the
  // state asked for has to be set afterwards.
  _fade.Complete();
  if (image) image->GetNode().SetActive(isOn);
}

void TransitionWindowBehaviour::Describe(base::Fields& fields) {
  fields.Optional("contentRect", _contentRect);
  fields.Optional("contentBlackout", _contentBlackout.image);
}

void TransitionWindowBehaviour::PlayContentBlackoutFade(ZorTransitionType type, float duration,
                                                        const engine::Curve& curve) {
  _contentBlackout.Fade(type, duration, curve, false);
}

void ModalWindowBehaviour::Describe(base::Fields& fields) {
  fields.Required("contentRect", _contentRect);
  fields.Optional("modalContentBlackoutCanvasGroup", _modalContentBlackoutCanvasGroup);
  fields.Optional("modalFullBlackoutCanvasGroup", _modalFullBlackoutCanvasGroup);
  fields.Optional("background", _background.image);
  fields.Optional("mask", _mask);
  fields.Optional("maskGraphic", _maskGraphic);
}

void ModalWindowBehaviour::PlayBackgroundFade(ZorTransitionType type, float duration, const engine::Curve& curve) {
  // After opening, the background stays on only on a tablet; elsewhere it is switched off when the
  // fade ends.
  _background.Fade(type, duration, curve, IsForward(type) && core::ScreenUtils::IsTablet());
}

void ModalWindowBehaviour::PlayModalFullBlackout(ZorTransitionType type, float duration, const engine::Curve& curve) {
  FadeGroup(_modalFullBlackoutCanvasGroup, type, duration, curve);
}

void ModalWindowBehaviour::PlayModalContentBlackout(ZorTransitionType type, float duration,
                                                    const engine::Curve& curve) {
  const auto group = _modalContentBlackoutCanvasGroup;
  // Going forward ends at 1, so the handler brings the alpha back to 0 and the content is dark
  // only during the slide. The full blackout keeps its end value instead, for as long as the modal
  // is covered.
  FadeGroup(group, type, duration, curve).OnComplete([group] { group->SetAlpha(0); });
}

void ModalWindowBehaviour::SetMask(bool isOn) {
  if (_maskGraphic) _maskGraphic->SetEnabled(isOn);
  if (_mask) _mask->SetEnabled(isOn);
}

// Clears the shrinking and the blackouts that a covered modal is left with, so they do not show
// when it is enabled again. The fades are killed first, since a running one would write its alpha
// over the reset.
void ModalWindowBehaviour::OnDisable() {
  if (_contentRect) _contentRect->SetScale(1);
  for (const auto& group : {_modalContentBlackoutCanvasGroup, _modalFullBlackoutCanvasGroup}) {
    if (!group) continue;
    engine::Tweens::KillAll(group);
    group->SetAlpha(0);
  }
}

}  // namespace tessaly::ui
