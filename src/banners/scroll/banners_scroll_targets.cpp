/*
 * Works out where each scroll aims: a slot, a banner's node or the nearest resting place becomes
 * an x of the content, which FocusOnPosition brings to the middle of the viewport. To put
 * something at a side, the code therefore aims half a viewport away from it. The resting place
 * depends on _snapToEdges and, when that is off, on whether an odd or even number of banners is
 * shown: a banner's centre or a gap. The providers are used without a test, so Initialize must
 * have run.
 */
#include <algorithm>
#include <cmath>

#include "banners/layout/banners_position_provider.h"
#include "banners/order/banners_view_order_provider.h"
#include "banners/scroll/banners_scroll_controller.h"
#include "engine/canvas/bounds.h"
#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"

namespace tessaly::banners {
namespace {

constexpr int kLeft = -1;
constexpr int kRight = 1;
/// How far inside the viewport's edge a snapped banner's edge comes to rest.
constexpr float kEdgeSpacings = 2;

}  // namespace

engine::Rect BannersScrollController::GetBounds(const engine::Node& target) const {
  return engine::BoundsIn(Content(), target);
}

float BannersScrollController::FocusOnBanner(int index, const ScrollOptions& options) {
  return FocusOnPosition(_positionProvider->GetCenterPosition(index), options);
}

float BannersScrollController::FocusOnBanner(const engine::Node& target, const ScrollOptions& options) {
  return FocusOnPosition(GetBounds(target).Center().x, options);
}

float BannersScrollController::ShiftFor(float value, const ScrollOptions& options) {
  return FocusOnPosition(ViewportWidth() / 2 - Content().LocalPosition().x / Content().Scale().x + value, options);
}

float BannersScrollController::SnapLeftTo(float position, const ScrollOptions& options) {
  // At scale 1 with a viewport of 400, a position of 300 makes 500 the middle, so the viewport
  // spans 300 to 700.
  return FocusOnPosition(position + ViewportWidth() / 2, options);
}

float BannersScrollController::SnapRightTo(float position, const ScrollOptions& options) {
  return FocusOnPosition(position - ViewportWidth() / 2, options);
}

float BannersScrollController::SnapLeftTo(const engine::Node& target, const ScrollOptions& options) {
  return SnapLeftTo(GetBounds(target).Min().x - kEdgeSpacings * _bannersLayoutDataProvider->Spacing(), options);
}

float BannersScrollController::SnapRightTo(const engine::Node& target, const ScrollOptions& options) {
  return SnapRightTo(GetBounds(target).Max().x + kEdgeSpacings * _bannersLayoutDataProvider->Spacing(), options);
}

float BannersScrollController::SnapLeftTo(int index, const ScrollOptions& options) {
  return SnapSideTo(index, kLeft, options);
}

float BannersScrollController::SnapRightTo(int index, const ScrollOptions& options) {
  return SnapSideTo(index, kRight, options);
}

float BannersScrollController::SnapSideTo(int index, int side, const ScrollOptions& options) {
  const int count = _countProvider->ActiveBannersCount();
  // The end slots go to the row's own ends, whichever side was asked for; a lone banner counts as
  // the first. The literal must stay a float: a plain 0 would pick the index overload, which leads
  // back here without end.
  if (index == 0) return SnapLeftTo(0.0f, options);
  if (index == count - 1) return SnapRightTo(ContentWidth(), options);

  const float spacing = _bannersLayoutDataProvider->Spacing();
  const float edge = side == kLeft ? _positionProvider->GetLeftCornerPosition(index)
                                   : _positionProvider->GetRightCornerPosition(index);
  // With spacing 10 and a viewport of 400, a left edge at 500 gives 500 - (20 - 200) = 680. The
  // viewport then starts at 480, 20 before the banner.
  if (_snapToEdges) return FocusOnPosition(edge + side * (kEdgeSpacings * spacing - ViewportWidth() / 2), options);

  // Centre the viewport's worth of banners that has this one on that side.
  const int shown = _bannersLayoutDataProvider->ReferencedBannersCount();
  // With 3 shown, slot 5 on the left puts slot 6 in the middle, and slot 5 on the right puts slot
  // 4 there.
  if (ShowsOddCount()) return FocusOnBanner(std::clamp(index - side * (shown / 2), 0, count), options);
  // An even group has a gap in its middle. With 4 shown, width 100 and spacing 10 the group is 430
  // wide, so a left edge at 440 aims at 440 + 215 = 655.
  const float groupWidth = (_bannersLayoutDataProvider->BannerSize().x + spacing) * shown - spacing;
  return FocusOnPosition(edge - side * groupWidth / 2, options);
}

float BannersScrollController::SnapToBanner(int index, const ScrollOptions& options) {
  // The slot's centre is converted first, since the side depends on how far the row is scrolled. A
  // centre exactly in the middle counts as left.
  const bool isOnRight = ToViewport(_positionProvider->GetCenterPosition(index)) > ViewportWidth() / 2;
  return SnapSideTo(index, isOnRight ? kRight : kLeft, options);
}

float BannersScrollController::SnapToBanner(const engine::Node& target, const ScrollOptions& options) {
  const bool isOnRight = GetBounds(target).Center().x > ViewportWidth() / 2;
  return isOnRight ? SnapRightTo(target, options) : SnapLeftTo(target, options);
}

bool BannersScrollController::IsBannerOnScreen(int index) const {
  const float spacing = _bannersLayoutDataProvider->Spacing();
  // Asks for more than one spacing of room on both sides. At scale 1, a banner resting two
  // spacings inside an edge passes, while one exactly a spacing away does not.
  return ToViewport(_positionProvider->GetLeftCornerPosition(index) - spacing) > 0 &&
         ToViewport(_positionProvider->GetRightCornerPosition(index) + spacing) < ViewportWidth();
}

bool BannersScrollController::IsBannerOnScreen(const engine::Node& target) const {
  const engine::Rect bounds = GetBounds(target);
  const float offset = Content().LocalPosition().x;
  return bounds.Min().x + offset > 0 && bounds.Max().x + offset < ViewportWidth();
}

float BannersScrollController::DoSnap(const ScrollOptions& options) {
  if (!_enabled) return 0;
  ScrollOptions snap = options;
  // Filled in here, or FocusOnPosition would fall back on the ordinary scroll speed.
  if (snap.speedOverride <= 0) snap.speedOverride = _bannersLayoutDataProvider->Settings().SnapSpeed;
  return _snapToEdges ? SnapToPreferredEdges(snap) : SnapToCentralize(snap);
}

float BannersScrollController::SnapToCentralize(const ScrollOptions& options) {
  if (!ShowsOddCount()) return FocusOnPosition(GetClosestSnapGap(), options);
  const float scrolled = _scrollView->NormalizedPosition(engine::Axis::Horizontal);
  // Below 0 or above 1 the row has been pulled past an end, so it returns to that end without a
  // search. Here 0 is a slot, not a position.
  if (scrolled < 0) return SnapLeftTo(0, options);
  if (scrolled > 1) return SnapRightTo(_countProvider->ActiveBannersCount() - 1, options);
  return FocusOnBanner(GetClosestSnapCenter().index, options);
}

float BannersScrollController::SnapToPreferredEdges(const ScrollOptions& options) {
  const Closest left = GetClosestSnapLeft();
  const Closest right = GetClosestSnapRight();
  // Distances of 15 on the left and 40 on the right choose the left; equal ones choose the right.
  return left.distance < right.distance ? SnapLeftTo(left.index, options) : SnapRightTo(right.index, options);
}

bool BannersScrollController::ShowsOddCount() const {
  return _bannersLayoutDataProvider->ReferencedBannersCount() % 2 == 1;
}

BannersScrollController::Closest BannersScrollController::FindClosest(
    float viewportX, const std::function<float(int)>& positionOf) const {
  const auto measure = [&](int index) { return Closest{index, std::abs(viewportX - ToViewport(positionOf(index)))}; };
  Closest best = measure(0);
  for (int index = 1; index < _countProvider->ActiveBannersCount(); ++index) {
    // `<=` lets the later slot win a tie: candidates at 150 and 250 are equally far from 200, and
    // the second is taken. Slot 0 is measured even when no banner is active.
    if (const Closest next = measure(index); next.distance <= best.distance) best = next;
  }
  return best;
}

BannersScrollController::Closest BannersScrollController::GetClosestSnapCenter() const {
  return FindClosest(ViewportWidth() / 2, [this](int index) { return _positionProvider->GetCenterPosition(index); });
}

BannersScrollController::Closest BannersScrollController::GetClosestSnapLeft() const {
  return FindClosest(0, [this](int index) { return _positionProvider->GetLeftCornerPosition(index); });
}

BannersScrollController::Closest BannersScrollController::GetClosestSnapRight() const {
  return FindClosest(ViewportWidth(), [this](int index) { return _positionProvider->GetRightCornerPosition(index); });
}

float BannersScrollController::GetClosestSnapGap() const {
  const auto gapAfter = [this](int index) {
    // A right corner at 210 with spacing 10 gives 215. The last slot has such a point too, and
    // FocusOnPosition keeps the row from scrolling beyond its end.
    return _positionProvider->GetRightCornerPosition(index) + _bannersLayoutDataProvider->Spacing() / 2;
  };
  return gapAfter(FindClosest(ViewportWidth() / 2, gapAfter).index);
}

}  // namespace tessaly::banners
