#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "events/toolkit/banners/i_banner_holder.h"

namespace tessaly::engine {
class CanvasGroup;
class LayoutElement;
}  // namespace tessaly::engine

namespace tessaly::events {

/// A ready-made holder that fades its banner in and out over half a second.
///
///     - SimpleBannerHolder: {canvasGroup: ".", layoutElement: ".", contentParent: content}
class SimpleBannerHolder final : public engine::Component, public IBannerHolder {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  void Describe(base::Fields& fields) override;

  /// Transparent, and laid out at that width.
  void PreConfigure(float requiredWidth);

  base::Ref<engine::Node> ContentParent() const override { return _contentParent; }
  /// Fades in on the first show; later shows are at once.
  void DoAnimationShow(bool isFirstShow, base::Action onDone) override;
  void DoAnimationHide(base::Action onDone) override;
  void DoDestroy() override;

 protected:
  void OnDestroy() override { _tween.Kill(); }

 private:
  base::Ref<engine::CanvasGroup> _canvasGroup;
  base::Ref<engine::LayoutElement> _layoutElement;
  base::Ref<engine::Node> _contentParent;
  engine::Tween _tween;
};

}  // namespace tessaly::events
