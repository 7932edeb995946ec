#pragma once

#include <functional>

#include "banners/scroll/i_banners_scroll_controller.h"
#include "engine/input/pointer_handlers.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace tessaly::banners {

/// Sits on the viewport, below the scroll view, so that the row's input reaches that view only through here. Viewport
/// and content have their pivots on the left edge. Where each scroll aims is in `banners_scroll_targets.cpp`.
class BannersScrollController final : public engine::Component,
                                      public IBannersScrollController,
                                      public engine::IPotentialDragHandler,
                                      public engine::IBeginDragHandler,
                                      public engine::IDragHandler,
                                      public engine::IEndDragHandler,
                                      public engine::IScrollHandler,
                                      public engine::IPointerDownHandler,
                                      public engine::IPointerUpHandler {
 public:
  void Describe(base::Fields& fields) override;
  void Initialize(std::shared_ptr<IBannersLayoutDataProvider> bannersLayoutDataProvider,
                  std::shared_ptr<IBannersCountProvider> countProvider,
                  std::shared_ptr<IBannersPositionProvider> positionProvider,
                  std::shared_ptr<IBannerAppStateSender> appStateSender) override;

  base::Ref<engine::ScrollView> ScrollView() const override { return _scrollView; }
  engine::Tween ScrollAnimation() const override { return _scrollAnimation; }
  bool Enabled() const override { return _enabled; }
  void SetScrollingEnabled(bool isEnabled) override;
  bool IsDragging() const override { return _dragging; }
  void InterruptDragging() override { _dragging = false; }
  /// Whether banners rest against the viewport's edges, or centred.
  void SetSnapToEdges(bool snapToEdges) { _snapToEdges = snapToEdges; }

  float ContentWidth() const override;
  void UpdateWidth() override;
  void ResetScrollPosition() override;
  void OnOrientationChanged() override { RefreshView(); }

  float FocusOnPosition(float position, const ScrollOptions& options = {}) override;
  float FocusOnBanner(int index, const ScrollOptions& options = {}) override;
  float FocusOnBanner(const engine::Node& target, const ScrollOptions& options = {}) override;
  float SnapLeftTo(int index, const ScrollOptions& options = {}) override;
  float SnapLeftTo(float position, const ScrollOptions& options = {}) override;
  float SnapLeftTo(const engine::Node& target, const ScrollOptions& options = {}) override;
  float SnapRightTo(int index, const ScrollOptions& options = {}) override;
  float SnapRightTo(float position, const ScrollOptions& options = {}) override;
  float SnapRightTo(const engine::Node& target, const ScrollOptions& options = {}) override;
  float SnapToBanner(int index, const ScrollOptions& options = {}) override;
  float SnapToBanner(const engine::Node& target, const ScrollOptions& options = {}) override;
  bool IsBannerOnScreen(int index) const override;
  bool IsBannerOnScreen(const engine::Node& target) const override;
  float DoSnap(const ScrollOptions& options = {}) override;
  float ShiftFor(float value, const ScrollOptions& options = {}) override;
  float GetExpectedScrollDuration(float to, float speedOverride = -1) const override;
  void AnimateScroll(engine::Tween animation, bool forceStopDrag) override;

  void OnPotentialDrag(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  void OnScroll(const engine::PointerEvent& event) override;
  /// Taking the press is what brings the release here.
  void OnPointerDown(const engine::PointerEvent&) override {}
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  struct Closest {
    int index;
    float distance;
  };

  void RefreshView();
  /// Whether the content is wider than the viewport.
  bool NeedActiveScroll() const;
  bool CheckIfMaySnap() const;
  void SubscribeToVelocity();
  void UnsubscribeFromVelocity();
  void SnapByOpportunity(engine::Vec2 scrollValue);
  /// The normalised position that has `focusPoint` in the middle.
  float CalculateFocusedScrollPosition(float focusPoint) const;

  float SnapToCentralize(const ScrollOptions& options);
  float SnapToPreferredEdges(const ScrollOptions& options);
  /// `side` is -1 for the left and 1 for the right.
  float SnapSideTo(int index, int side, const ScrollOptions& options);
  /// The slot whose `positionOf` lies nearest to an x of the viewport; of two equally near, the right one.
  Closest FindClosest(float viewportX, const std::function<float(int)>& positionOf) const;
  Closest GetClosestSnapCenter() const;
  Closest GetClosestSnapLeft() const;
  Closest GetClosestSnapRight() const;
  /// The position of the middle of the nearest gap.
  float GetClosestSnapGap() const;
  bool ShowsOddCount() const;

  engine::Node& Content() const;
  float ViewportWidth() const;
  float ToViewport(float position) const;
  /// The position that stands in the middle of the viewport.
  float CurrentMiddle() const;
  engine::Rect GetBounds(const engine::Node& target) const;

  base::Ref<engine::ScrollView> _scrollView;
  bool _snapToEdges = false;

  std::shared_ptr<IBannersLayoutDataProvider> _bannersLayoutDataProvider;
  std::shared_ptr<IBannersCountProvider> _countProvider;
  std::shared_ptr<IBannersPositionProvider> _positionProvider;
  std::shared_ptr<IBannerAppStateSender> _appStateSender;
  engine::Tween _scrollAnimation;
  std::optional<float> _targetFocusDestination;
  bool _dragging = false;
  bool _enabled = false;
};

}  // namespace tessaly::banners
