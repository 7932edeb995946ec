/*
 * Scrolls by setting the content's anchored position. Drag and wheel handlers place it directly;
 * LateUpdate then either tracks the velocity of a drag or lets Coast carry the content on, and
 * raises ValueChanged if the measured bounds differ from those last reported. Drag, wheel and
 * coasting all learn from OffsetToEdges how far they are past an edge, and all write through
 * SetContentAnchoredPosition.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>

#include "engine/canvas/bounds.h"
#include "engine/canvas/screen_camera.h"
#include "engine/layout/layout_controller.h"
#include "engine/math/scalar.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace tessaly::engine {
namespace {

constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical};
/// Distances below this are rounding errors.
constexpr float kTolerance = 0.01f;
/// Units a second, below which the content stops.
constexpr float kRestingSpeed = 1;
/// How quickly, per second, the velocity takes on that of the finger.
constexpr float kVelocityTracking = 10;

/// How far the content follows a pull past its edge: ever less, and never a whole view.
float RubberBand(float pull, float viewSize) {
  // In a view of 100, a pull of 100 gives 55 / 1.55, about 35. The sign of the pull is kept.
  constexpr float kGive = 0.55f;
  return viewSize > 0 ? pull * kGive / (std::abs(pull) * kGive / viewSize + 1) : 0;
}

/// Advances a critically damped spring, and returns its new distance from rest.
float Spring(float distance, float& velocity, float responseTime, float deltaTime) {
  // This is the closed-form solution of the spring, not a step-by-step sum, so a long frame cannot
  // make it overshoot wildly. The floor keeps a response time of 0 from dividing by zero.
  const float stiffness = 2 / std::max(responseTime, 0.001f);
  const float decay = std::exp(-stiffness * deltaTime);
  const float drift = (velocity + stiffness * distance) * deltaTime;
  velocity = (velocity - stiffness * drift) * decay;
  return (distance + drift) * decay;
}

}  // namespace

void ScrollView::Describe(base::Fields& fields) {
  fields.Required("content", _content);
  fields.Optional("viewport", _viewport);
  fields.Optional("horizontal", _isHorizontal);
  fields.Optional("vertical", _isVertical);
  fields.Optional("movement", _movement);
  fields.Optional("elasticity", _elasticity);
  fields.Optional("inertia", _hasInertia);
  fields.Optional("decelerationRate", _decelerationRate);
  fields.Optional("wheelStep", _wheelStep);
}

base::Ref<Node> ScrollView::Viewport() const {
  return _viewport ? _viewport : &GetNode();
}

Vec2 ScrollView::NormalizedPosition() const {
  return {NormalizedPosition(Axis::Horizontal), NormalizedPosition(Axis::Vertical)};
}

float ScrollView::NormalizedPosition(Axis axis) const {
  if (!_content) return 0;
  const auto [view, content] = MeasureBounds();
  const float hidden = content.Size()[axis] - view.Size()[axis];
  const float passed = view.Min()[axis] - content.Min()[axis];
  // Content that fits has nothing to scroll, so only the two ends are reported and the division by
  // almost zero is avoided.
  if (hidden < kTolerance) return passed > kTolerance ? 1 : 0;
  // With the view at 0..100 and the content at -50..250, 200 is hidden and 50 has passed: 0.25.
  return passed / hidden;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  for (const Axis axis : kAxes) SetNormalizedPosition(axis, position[axis]);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  // The caller may have just filled the content.
  RebuildDirtyLayouts();
  if (!_content) return;
  const auto [view, content] = MeasureBounds();
  Vec2 move;
  // The inverse of NormalizedPosition: from that same state, 0.75 wants the content's minimum at
  // -150, a move of -100.
  move[axis] = view.Min()[axis] - position * (content.Size()[axis] - view.Size()[axis]) - content.Min()[axis];
  // Written as a negation so that a move that is not a number also returns here.
  if (!(std::abs(move[axis]) > kTolerance)) return;
  _velocity[axis] = 0;
  // Sets the node directly, so code can also position an axis that does not scroll for the user.
  _content->SetAnchoredPosition(_content->AnchoredPosition() + move);
}

void ScrollView::OnPotentialDrag(const PointerEvent& /*event*/) {
  // A press stops coasting content at once, even if no drag follows.
  _velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!IsActiveAndEnabled() || !_content) return;
  _isDragging = true;
  _dragStartPointer = ScreenCamera::ScreenToLocal(*Viewport(), event.position);
  _dragStartPosition = _previousPosition = _content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_isDragging || !_content) return;
  // Worked out from the start of the drag each time, not added up from event to event, so the
  // content stays under the finger after it returns from beyond an edge.
  const Vec2 wanted = _dragStartPosition + ScreenCamera::ScreenToLocal(*Viewport(), event.position) - _dragStartPointer;
  const Vec2 offset = OffsetToEdges(wanted);
  Vec2 position = wanted + offset;
  if (_movement == ScrollMovement::Elastic) {
    // `position` is at the edge here, and the damped pull is put back on top. In a view of 100, an
    // offset of -100 leaves the content about 35 past its edge.
    for (const Axis axis : kAxes) position[axis] -= RubberBand(offset[axis], Viewport()->Size()[axis]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
  _isDragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
  if (!IsActiveAndEnabled() || !_content || _isDragging) return;
  Vec2 notches = event.scrollDelta;
  // Most wheels turn only one way, which should still move a row.
  if (_isHorizontal && !_isVertical && std::abs(notches.y) > std::abs(notches.x)) notches.x = notches.y;
  // A positive vertical notch lowers the content, which brings its upper part into view.
  const Vec2 wanted = _content->AnchoredPosition() + Vec2{notches.x, -notches.y} * _wheelStep;
  _velocity = {};
  // The wheel stops at the edges even in elastic movement, with no rubber band.
  SetContentAnchoredPosition(wanted + OffsetToEdges(wanted));
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) {
  for (const Axis axis : kAxes) {
    if (!Scrolls(axis)) position[axis] = _content->AnchoredPosition()[axis];
  }
  _content->SetAnchoredPosition(position);
}

void ScrollView::LateUpdate() {
  RebuildDirtyLayouts();
  if (!_content) return;

  const float deltaTime = Time::RealDelta();
  if (!_isDragging) {
    Coast(deltaTime);
  } else if (_hasInertia && deltaTime > 0) {
    const Vec2 fingerVelocity = (_content->AnchoredPosition() - _previousPosition) / deltaTime;
    // A frame of 0.02 seconds takes on a fifth of the finger's velocity. Holding still before
    // release therefore lets the velocity die away, and the content is not flung.
    _velocity = Lerp(_velocity, fingerVelocity, deltaTime * kVelocityTracking);
  }
  _previousPosition = _content->AnchoredPosition();

  const Bounds bounds = MeasureBounds();
  // Nothing has been reported before the first late update that gets here, so that one raises the
  // event too.
  if (std::exchange(_reportedBounds, bounds) != bounds) ValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
  // Later drag events are ignored until a new drag begins.
  _isDragging = false;
  _velocity = {};
}

ScrollView::Bounds ScrollView::MeasureBounds() const {
  const Node& viewport = *Viewport();
  const Rect view = viewport.LocalRect();
  const Rect content = BoundsIn(viewport, *_content);
  // Content of 60 in a view of 100 lacks 40, which the pivot shares out: at pivot 1 all of it is
  // added below, so the content rests at the top; at 0.5 each side gets 20.
  const Vec2 lack{std::max(0.0f, view.width - content.width), std::max(0.0f, view.height - content.height)};
  const Vec2 min = content.Min() - lack * _content->Pivot();
  return {view, Rect::FromCorners(min, min + content.Size() + lack)};
}

Vec2 ScrollView::OffsetToEdges(Vec2 position) const {
  if (_movement == ScrollMovement::Unrestricted) return {};
  const auto [view, content] = MeasureBounds();
  const Vec2 move = position - _content->AnchoredPosition();
  Vec2 offset;
  for (const Axis axis : kAxes) {
    if (!Scrolls(axis)) continue;
    // Positive gaps are empty space inside the view. The measured content is at least as large as
    // the view, so the two sides cannot both have a real gap.
    const float gapAtMin = content.Min()[axis] + move[axis] - view.Min()[axis];
    const float gapAtMax = view.Max()[axis] - content.Max()[axis] - move[axis];
    if (gapAtMin > kTolerance) offset[axis] = -gapAtMin;
    if (gapAtMax > kTolerance) offset[axis] = gapAtMax;
  }
  return offset;
}

void ScrollView::Coast(float deltaTime) {
  Vec2 position = _content->AnchoredPosition();
  const Vec2 offset = OffsetToEdges(position);
  if (offset == Vec2{} && _velocity == Vec2{}) return;

  for (const Axis axis : kAxes) {
    float& speed = _velocity[axis];
    if (_movement == ScrollMovement::Elastic && offset[axis] != 0) {
      // The spring works on the distance past the edge, which is the offset with its sign turned.
      // Adding the offset below gives the edge itself, and `beyond` is what remains of the
      // overshoot.
      const float beyond = Spring(-offset[axis], speed, _elasticity, deltaTime);
      const bool isAtRest = std::abs(beyond) < 10 * kTolerance && std::abs(speed) < 10 * kRestingSpeed;
      position[axis] += offset[axis] + (isAtRest ? 0 : beyond);
      if (isAtRest) speed = 0;
    } else {
      // The power makes the slowdown independent of the frame rate: at 0.135 a second, half a
      // second leaves about 0.37, whether in one frame or many.
      speed *= _hasInertia ? std::pow(_decelerationRate, deltaTime) : 0;
      if (std::abs(speed) < kRestingSpeed) speed = 0;
      position[axis] += speed * deltaTime;
    }
  }
  if (_movement == ScrollMovement::Clamped) {
    const Vec2 correction = OffsetToEdges(position);
    position += correction;
    for (const Axis axis : kAxes) {
      // Otherwise the leftover speed would go on pushing against the edge.
      if (correction[axis] != 0) _velocity[axis] = 0;
    }
  }
  SetContentAnchoredPosition(position);
}

}  // namespace tessaly::engine
