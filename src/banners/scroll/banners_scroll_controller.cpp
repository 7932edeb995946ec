/*
 * Moves the banner row by drag and by animation, and brings it to rest once a drag ends. Drag and
 * wheel events are passed on to the scroll view, while aimed scrolls meet in FocusOnPosition,
 * which turns an x of the content into a normalised position and keeps its tween in
 * _scrollAnimation. A drag that ends slowly snaps at once; after a fast one the row coasts until
 * its velocity has dropped. _enabled and _dragging hold aimed scrolls back, and Initialize has to
 * run before the first of them.
 */
#include "banners/scroll/banners_scroll_controller.h"

#include <algorithm>
#include <cmath>

#include "banners/banner_curves.h"
#include "banners/layout/banners_layout_data_provider.h"
#include "banners/scroll/banner_app_state_sender.h"
#include "engine/math/scalar.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/scroll_view.h"

namespace tessaly::banners {

using engine::Axis;
using engine::PointerEvent;

void BannersScrollController::Describe(base::Fields& fields) {
  fields.Required("scrollView", _scrollView);
  fields.Optional("snapToEdges", _snapToEdges);
}

void BannersScrollController::Initialize(std::shared_ptr<IBannersLayoutDataProvider> bannersLayoutDataProvider,
                                         std::shared_ptr<IBannersCountProvider> countProvider,
                                         std::shared_ptr<IBannersPositionProvider> positionProvider,
                                         std::shared_ptr<IBannerAppStateSender> appStateSender) {
  _bannersLayoutDataProvider = std::move(bannersLayoutDataProvider);
  _countProvider = std::move(countProvider);
  _positionProvider = std::move(positionProvider);
  _appStateSender = std::move(appStateSender);
}

void BannersScrollController::SetScrollingEnabled(bool isEnabled) {
  _enabled = isEnabled;
  if (IsEnabled()) UpdateWidth();
  if (isEnabled) return;
  // Switching off leaves no motion behind: drag events are ignored until a new drag begins, a
  // pending snap is dropped and a running scroll is taken to its end.
  InterruptDragging();
  UnsubscribeFromVelocity();
  _scrollAnimation.Complete();
  _targetFocusDestination.reset();
}

void BannersScrollController::OnPotentialDrag(const PointerEvent& event) {
  if (_scrollView) _scrollView->OnPotentialDrag(event);
}

void BannersScrollController::OnScroll(const PointerEvent& event) {
  if (_scrollView) _scrollView->OnScroll(event);
}

void BannersScrollController::OnBeginDrag(const PointerEvent& event) {
  _scrollAnimation.Kill();
  _dragging = true;
  UnsubscribeFromVelocity();
  if (_scrollView) _scrollView->OnBeginDrag(event);
}

void BannersScrollController::OnDrag(const PointerEvent& event) {
  if (_dragging && _scrollView) _scrollView->OnDrag(event);
}

void BannersScrollController::OnEndDrag(const PointerEvent& event) {
  // Also after an interrupted drag, or the view would never coast, spring back or take the wheel again.
  if (_scrollView) _scrollView->OnEndDrag(event);
  // An interrupted drag stops here, with neither a report nor a snap. The flag has to be cleared
  // before the snap, which is refused while it is set.
  if (!std::exchange(_dragging, false)) return;
  if (_appStateSender) _appStateSender->TrackUserAction();
  if (!NeedActiveScroll()) return;
  if (CheckIfMaySnap()) {
    DoSnap();
  } else {
    SubscribeToVelocity();
  }
}

void BannersScrollController::OnPointerUp(const PointerEvent& /*event*/) {
  // A press and release without a drag settles the row too. During a drag CheckIfMaySnap refuses,
  // and the snap is left to OnEndDrag.
  if (_enabled && NeedActiveScroll() && CheckIfMaySnap()) DoSnap();
}

bool BannersScrollController::NeedActiveScroll() const {
  // The content of a centred row is as wide as the viewport, give or take rounding.
  constexpr float kTolerance = 0.01f;
  // Also tells callers that the provider, the view and its content exist. With a viewport of 400,
  // a content of 400.005 does not scroll and one of 401 does.
  return _bannersLayoutDataProvider && _scrollView && _scrollView->Content() &&
         ContentWidth() > ViewportWidth() + kTolerance;
}

bool BannersScrollController::CheckIfMaySnap() const {
  // The layout provider is not tested here, so NeedActiveScroll must have passed first;
  // SnapByOpportunity is subscribed only after that.
  return _scrollView && !_dragging &&
         std::abs(_scrollView->Velocity().x) < _bannersLayoutDataProvider->Settings().SnapVelocityThreshold;
}

void BannersScrollController::SubscribeToVelocity() {
  UnsubscribeFromVelocity();
  _scrollView->ValueChanged.Subscribe(this, &BannersScrollController::SnapByOpportunity);
}

void BannersScrollController::UnsubscribeFromVelocity() {
  if (_scrollView) _scrollView->ValueChanged.Unsubscribe(this, &BannersScrollController::SnapByOpportunity);
}

void BannersScrollController::SnapByOpportunity(engine::Vec2 /*scrollValue*/) {
  // While scrolling is off, the next change drops the subscription and DoSnap does nothing.
  if (_enabled && !CheckIfMaySnap()) return;
  UnsubscribeFromVelocity();
  DoSnap();
}

float BannersScrollController::FocusOnPosition(float position, const ScrollOptions& options) {
  if (!_enabled || _dragging) return 0;
  UnsubscribeFromVelocity();
  _scrollAnimation.Kill();
  // Kept so that RefreshView can aim at the same spot again when the layout changes during the
  // scroll.
  _targetFocusDestination = position;
  const float end = CalculateFocusedScrollPosition(position);
  if (options.instant) {
    _scrollView->SetNormalizedPosition(Axis::Horizontal, end);
    return 0;
  }

  const float seconds = GetExpectedScrollDuration(position, options.speedOverride);
  _scrollAnimation = engine::Tweens::ScrollX(_scrollView, end, seconds)
                         .Eased(options.curve.value_or(MoveCurve()))
                         .OnComplete(this, [this] {
                           _scrollView->StopMovement();
                           _targetFocusDestination.reset();
                         });
  return seconds;
}

float BannersScrollController::CalculateFocusedScrollPosition(float focusPoint) const {
  const float scale = Content().Scale().x;
  const float hidden = ContentWidth() * scale - ViewportWidth();
  // With nothing hidden the row stays put, which also avoids dividing by zero. Otherwise, for a
  // content of 1000, a viewport of 400 and scale 1, a focus at 500 gives (500 - 200) / 600 = 0.5,
  // and one at 100 is clamped to 0.
  if (hidden <= 0) return _scrollView->NormalizedPosition(Axis::Horizontal);
  return engine::Clamp01((focusPoint * scale - ViewportWidth() / 2) / hidden);
}

float BannersScrollController::GetExpectedScrollDuration(float to, float speedOverride) const {
  const BannersLayoutSettings& settings = _bannersLayoutDataProvider->Settings();
  const float speed = speedOverride > 0 ? speedOverride : settings.ScrollSpeed;
  const float half = ViewportWidth() / 2;
  // The ends of the row limit the travel, so only the distance really covered is timed. With a
  // content of 1000 and a viewport of 400, a `to` of 950 becomes 800; from a middle of 200 at
  // speed 500 that takes 1.2 seconds, unless the maximum is lower.
  const float destination = to < half ? half : std::min(to, ContentWidth() - half);
  return std::min(settings.MaxScrollDuration, std::abs(destination - CurrentMiddle()) / speed);
}

void BannersScrollController::AnimateScroll(engine::Tween animation, bool forceStopDrag) {
  if (!_enabled || (_dragging && !forceStopDrag)) return;
  InterruptDragging();
  UnsubscribeFromVelocity();
  _scrollAnimation.Kill();
  // With no target remembered, a RefreshView during this animation snaps instead of aiming again.
  _targetFocusDestination.reset();
  _scrollAnimation = std::move(animation);
}

void BannersScrollController::RefreshView() {
  // The width comes first, because NeedActiveScroll reads it back from the content node.
  UpdateWidth();
  if (!_enabled || !_scrollView || !_scrollView->Scrolls(Axis::Horizontal)) return;
  if (!NeedActiveScroll()) {
    InterruptDragging();
    _targetFocusDestination.reset();
    _scrollAnimation.Kill();
    ResetScrollPosition();
  } else if (_scrollAnimation && _targetFocusDestination) {
    FocusOnPosition(*_targetFocusDestination);
  } else {
    DoSnap();
  }
}

void BannersScrollController::UpdateWidth() {
  if (!_bannersLayoutDataProvider || !_scrollView) return;
  Content().SetSize(Axis::Horizontal, _bannersLayoutDataProvider->ContentSize());
}

void BannersScrollController::ResetScrollPosition() {
  // A running scroll could otherwise go on and move the row away from 0.
  _scrollAnimation.Complete();
  if (_scrollView) _scrollView->SetNormalizedPosition(Axis::Horizontal, 0);
}

engine::Node& BannersScrollController::Content() const {
  return *_scrollView->Content();
}

float BannersScrollController::ContentWidth() const {
  return Content().Size().x;
}

float BannersScrollController::ViewportWidth() const {
  return _scrollView->Viewport()->Size().x;
}

float BannersScrollController::ToViewport(float position) const {
  return Content().LocalPosition().x + Content().Scale().x * position;
}

float BannersScrollController::CurrentMiddle() const {
  return (ViewportWidth() / 2 - Content().LocalPosition().x) / Content().Scale().x;
}

}  // namespace tessaly::banners
