#pragma once

#include <memory>
#include <optional>

#include "engine/tween/tween.h"

namespace tessaly::engine {
class Node;
class ScrollView;
}  // namespace tessaly::engine

namespace tessaly::banners {

class IBannerAppStateSender;
class IBannersCountProvider;
class IBannersLayoutDataProvider;
class IBannersPositionProvider;

struct ScrollOptions {
  bool instant = false;
  std::optional<engine::Curve> curve{};
  /// Content units a second; the settings' speed unless it is above 0.
  float speedOverride = -1;
};

/// Scrolls the row. An `index` is a slot, a `target` a banner's node, and a `position` an x from the content's left
/// edge. Every scroll answers with the seconds it will take: 0 when it jumps, is switched off or meets a drag.
class IBannersScrollController {
 public:
  virtual ~IBannersScrollController() = default;

  /// `appStateSender` may be empty.
  virtual void Initialize(std::shared_ptr<IBannersLayoutDataProvider> bannersLayoutDataProvider,
                          std::shared_ptr<IBannersCountProvider> countProvider,
                          std::shared_ptr<IBannersPositionProvider> positionProvider,
                          std::shared_ptr<IBannerAppStateSender> appStateSender) = 0;

  virtual base::Ref<engine::ScrollView> ScrollView() const = 0;
  virtual engine::Tween ScrollAnimation() const = 0;
  /// Off at first. While it is off a drag still moves the row, but nothing snaps.
  virtual bool Enabled() const = 0;
  virtual void SetScrollingEnabled(bool isEnabled) = 0;
  virtual bool IsDragging() const = 0;
  bool IsScrolling() const { return IsDragging() || ScrollAnimation().IsActive(); }
  virtual void InterruptDragging() = 0;

  virtual float ContentWidth() const = 0;
  /// Gives the content the layout's width.
  virtual void UpdateWidth() = 0;
  virtual void ResetScrollPosition() = 0;
  virtual void OnOrientationChanged() = 0;

  // Bring it to the middle of the viewport, as far as the row's ends allow.
  virtual float FocusOnPosition(float position, const ScrollOptions& options = {}) = 0;
  virtual float FocusOnBanner(int index, const ScrollOptions& options = {}) = 0;
  virtual float FocusOnBanner(const engine::Node& target, const ScrollOptions& options = {}) = 0;

  // Bring it to one side of the viewport.
  virtual float SnapLeftTo(int index, const ScrollOptions& options = {}) = 0;
  virtual float SnapLeftTo(float position, const ScrollOptions& options = {}) = 0;
  virtual float SnapLeftTo(const engine::Node& target, const ScrollOptions& options = {}) = 0;
  virtual float SnapRightTo(int index, const ScrollOptions& options = {}) = 0;
  virtual float SnapRightTo(float position, const ScrollOptions& options = {}) = 0;
  virtual float SnapRightTo(const engine::Node& target, const ScrollOptions& options = {}) = 0;
  // To the side that it is nearer to.
  virtual float SnapToBanner(int index, const ScrollOptions& options = {}) = 0;
  virtual float SnapToBanner(const engine::Node& target, const ScrollOptions& options = {}) = 0;

  virtual bool IsBannerOnScreen(int index) const = 0;
  virtual bool IsBannerOnScreen(const engine::Node& target) const = 0;
  /// For an index or a target. Nothing moves when the banner is wholly on screen.
  float ScrollToBanner(const auto& banner, const ScrollOptions& options = {}) {
    return IsBannerOnScreen(banner) ? 0 : SnapToBanner(banner, options);
  }

  /// To the nearest place where the row may rest.
  virtual float DoSnap(const ScrollOptions& options = {}) = 0;
  virtual float ShiftFor(float value, const ScrollOptions& options = {}) = 0;
  virtual float GetExpectedScrollDuration(float to, float speedOverride = -1) const = 0;
  /// Takes over an animation of the content that was made elsewhere, so that a drag or another scroll ends it.
  virtual void AnimateScroll(engine::Tween animation, bool forceStopDrag) = 0;
};

}  // namespace tessaly::banners
