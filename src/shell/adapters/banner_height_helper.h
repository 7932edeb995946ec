#pragma once

#include <memory>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Canvas;
class CanvasGroup;
class LayoutElement;
}  // namespace tessaly::engine

namespace tessaly::platform {
class IAdsManager;
}

namespace tessaly::shell {

/// Makes its node as high as the advertisement banner that the platform lays over it. On a tablet the height is a
/// fixed one, and that of the template while there is no banner. The fields "canvas", "layoutElement" and "canvasGroup"
/// are optional.
class BannerHeightHelper final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  // In canvas units.
  float BannerLayoutHeight() const;
  float GetBannerHeight() const { return GetAndroidBannerHeight(); }
  float GetAndroidBannerHeight() const { return GetAdaptiveBannerHeight(); }
  float GetIosBannerHeight() const;
  void SetBannerHeight();

  /// Where the banner may lie, in fractions of the screen from its top-left corner.
  static engine::Rect GetBannerNormalizedRect();
  void SetBannerNormalizedRect(engine::Rect rect);

  static float GetDpi();
  /// Pixels to a point.
  static float GetScale();
  /// Rounds up.
  static int PointsToPixels(float points);

 private:
  void OnCreate() override;
  void Start() override;
  bool FollowsNativeBanner() const;
  float GetAdaptiveBannerHeight() const;

  base::Ref<engine::Canvas> _canvas;
  base::Ref<engine::LayoutElement> _layoutElement;
  base::Ref<engine::CanvasGroup> _canvasGroup;
  std::shared_ptr<platform::IAdsManager> _adsManager;
};

}  // namespace tessaly::shell
