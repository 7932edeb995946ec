/*
 * Fades a canvas group to show or hide the banner content placed under it. Both animations share
 * `_tween`, so starting one stops the other, and destroying the holder stops whichever is running.
 */
#include "events/toolkit/banners/simple_banner_holder.h"

#include "base/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::events {

void SimpleBannerHolder::Describe(base::Fields& fields) {
  fields.Required("canvasGroup", _canvasGroup);
  fields.Optional("layoutElement", _layoutElement);
  fields.Required("contentParent", _contentParent);
}

void SimpleBannerHolder::PreConfigure(float requiredWidth) {
  _canvasGroup->SetAlpha(0);
  // The layout element is an optional field; without one only the transparency is set.
  if (!_layoutElement) return;
  _layoutElement->SetMinWidth(requiredWidth);
  _layoutElement->SetPreferredWidth(requiredWidth);
}

void SimpleBannerHolder::DoAnimationShow(bool isFirstShow, base::Action onDone) {
  _tween.Kill();
  if (!isFirstShow) {
    _canvasGroup->SetAlpha(1);
    return base::Invoke(onDone);
  }
  _tween = engine::Tweens::Fade(_canvasGroup, 1, kFadeSeconds).OnComplete(this, [this, onDone = std::move(onDone)] {
    // Cleared before the callback, which may start another animation or call `DoDestroy`; clearing
    // afterwards would lose the new tween's handle.
    _tween = {};
    base::Invoke(onDone);
  });
}

void SimpleBannerHolder::DoAnimationHide(base::Action onDone) {
  _tween.Kill();
  _tween = engine::Tweens::Fade(_canvasGroup, 0, kFadeSeconds).OnComplete(this, [this, onDone = std::move(onDone)] {
    _tween = {};
    base::Invoke(onDone);
  });
}

void SimpleBannerHolder::DoDestroy() {
  _tween.Kill();
  GetNode().Destroy();
}

}  // namespace tessaly::events
