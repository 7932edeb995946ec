/*
 * Moves a content node vertically inside a viewport and holds it between hard edges. Drags, wheel
 * turns and glides go through MoveWithinEdges, which corrects the wanted y and passes it to the
 * virtual SetContentAnchoredPosition, so a subclass sees these moves. LateUpdate measures the
 * velocity during a vertical drag and spends it in Glide afterwards. The direction is decided
 * once, in OnBeginDrag, and later drag events follow it.
 */
#include "awards/window/list/zor_scroll_rect_v2.h"

#include <algorithm>
#include <cmath>

#include "awards/window/viewer/awards_drag_listener.h"
#include "engine/canvas/bounds.h"
#include "engine/canvas/screen_camera.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/widgets/scroll_view.h"

namespace tessaly::awards {
namespace {

/// Distances below this are rounding errors.
constexpr float kTolerance = 0.001f;
/// Units a second, below which the content stops.
constexpr float kRestingSpeed = 1;
/// How quickly, per second, the velocity takes on that of the finger.
constexpr float kVelocityTracking = 10;

}  // namespace

void ZorScrollRectV2::Describe(base::Fields& fields) {
  fields.Required("content", m_Content);
  fields.Required("viewport", m_Viewport);
  fields.Optional("inertia", m_Inertia);
  fields.Optional("decelerationRate", m_DecelerationRate);
  fields.Optional("scrollSensitivity", m_ScrollSensitivity);
}

void ZorScrollRectV2::SetParentCompoments(base::Ref<engine::ScrollView> scrollView,
                                          base::Ref<AwardsDragListener> dragListener) {
  _parentScroll = std::move(scrollView);
  _parentDragListener = std::move(dragListener);
}

void ZorScrollRectV2::OnBeginDrag(const engine::PointerEvent& event) {
  _isHorizontal = IsSideways(event);
  if (!_isHorizontal) {
    _pointerStartLocalCursor = PointerY(event);
    _contentStartPosition = ContentY();
    _dragging = true;
  } else if (UseParentsComponents()) {
    _parentScroll->OnBeginDrag(event);
    _parentDragListener->OnBeginDrag(event);
  }
}

void ZorScrollRectV2::OnDrag(const engine::PointerEvent& event) {
  if (_dragging) {
    // Reckoned from the start of the drag, not from the last event: a finger that went 50 units
    // past an edge must come back 50 before the content moves again.
    MoveWithinEdges(_contentStartPosition + PointerY(event) - _pointerStartLocalCursor);
  } else if (_isHorizontal && UseParentsComponents()) {
    _parentScroll->OnDrag(event);
    _parentDragListener->OnDrag(event);
  }
}

void ZorScrollRectV2::OnEndDrag(const engine::PointerEvent& event) {
  _dragging = false;
  if (!_isHorizontal || !UseParentsComponents()) return;
  _parentScroll->OnEndDrag(event);
  _parentDragListener->OnEndDrag(event);
}

void ZorScrollRectV2::OnScroll(const engine::PointerEvent& event) {
  const auto [x, y] = event.scrollDelta;
  // The larger delta wins, and a vertical one is negated: (0, -3) at sensitivity 1 raises y by 3,
  // which is further down the list.
  MoveWithinEdges(ContentY() + (std::abs(x) > std::abs(y) ? x : -y) * m_ScrollSensitivity);
}

void ZorScrollRectV2::SetContentAnchoredPosition(engine::Vec2 position) {
  m_Content->SetAnchoredPosition({m_Content->AnchoredPosition().x, position.y});
}

void ZorScrollRectV2::LateUpdate() {
  if (!m_Content) return;
  const float deltaTime = engine::Time::RealDelta();
  if (!_dragging) {
    Glide(deltaTime);
  } else if (m_Inertia && deltaTime > 0) {
    const float fingerVelocity = (ContentY() - _prevPosition) / deltaTime;
    // The cap at 1 keeps a frame longer than 0.1 s from overshooting. At 0.02 s the share is 0.2,
    // so from rest a finger at 500 units a second gives 100.
    _velocity = std::lerp(_velocity, fingerVelocity, std::min(deltaTime * kVelocityTracking, 1.0f));
  }
  _prevPosition = ContentY();
}

void ZorScrollRectV2::Glide(float deltaTime) {
  // Content at rest but outside its edges, as after it has shrunk, still goes on to the move
  // below, which brings it back.
  if (_velocity == 0 && CalculateOffset(0) == 0) return;
  // At the default rate a speed of 1000 is 135 a second later. _isHorizontal outlives its drag, so
  // a sideways drag also ends a glide.
  _velocity *= m_Inertia && !_isHorizontal ? std::pow(m_DecelerationRate, deltaTime) : 0;
  if (std::abs(_velocity) < kRestingSpeed) _velocity = 0;
  MoveWithinEdges(ContentY() + _velocity * deltaTime);
}

void ZorScrollRectV2::MoveWithinEdges(float y) {
  SetContentAnchoredPosition({0, y + CalculateOffset(y - ContentY())});
}

// With a view from -500 to 0 and content 800 high whose top is at 0, a delta of 400 puts the
// bottom at -400. The result is -100, which leaves a move of 300.
float ZorScrollRectV2::CalculateOffset(float delta) const {
  const engine::Rect view = m_Viewport->LocalRect();
  const engine::Rect content = engine::BoundsIn(*m_Viewport, *m_Content);
  // Content shorter than the view counts as just filling it.
  const float lack = std::max(0.0f, view.height - content.height);
  const float contentBottom = content.y - lack * m_Content->Pivot().y + delta;
  const float top = view.Max().y - (contentBottom + content.height + lack);
  const float bottom = view.y - contentBottom;
  if (top > kTolerance) return top;
  return bottom < -kTolerance ? bottom : 0;
}

float ZorScrollRectV2::ContentY() const {
  return m_Content->AnchoredPosition().y;
}

float ZorScrollRectV2::PointerY(const engine::PointerEvent& event) const {
  return engine::ScreenCamera::ScreenToLocal(*m_Viewport, event.position).y;
}

}  // namespace tessaly::awards
