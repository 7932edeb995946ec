#pragma once

#include <optional>

#include "engine/input/pointer_handlers.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace tessaly::engine {

/// What happens at the content's edges.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };
TESSALY_ENUM_NAMES(ScrollMovement, Unrestricted, Elastic, Clamped)

/// Moves a content node inside a viewport by drag, wheel and inertia. It does not clip. While it is disabled it takes
/// no input, does not coast and reports nothing, but can still be scrolled from code. Other components may forward
/// events to its handlers.
class ScrollView : public Component,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  /// Raised with the normalised position, in the late update of a frame in which the content or the viewport changed.
  base::Event<Vec2> ValueChanged;

  void Describe(base::Fields& fields) override;

  base::Ref<Node> Content() const { return _content; }
  void SetContent(base::Ref<Node> content) { _content = std::move(content); }
  /// The view's own node, unless another is named.
  base::Ref<Node> Viewport() const;
  void SetViewport(base::Ref<Node> viewport) { _viewport = std::move(viewport); }

  bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? _isHorizontal : _isVertical; }
  void SetScrolls(Axis axis, bool scrolls) { (axis == Axis::Horizontal ? _isHorizontal : _isVertical) = scrolls; }
  ScrollMovement Movement() const { return _movement; }
  void SetMovement(ScrollMovement movement) { _movement = movement; }
  bool HasInertia() const { return _hasInertia; }
  void SetInertia(bool hasInertia) { _hasInertia = hasInertia; }
  /// The share of the speed that is left after a second.
  float DecelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate) { _decelerationRate = rate; }

  /// (0, 0) shows the content's bottom-left corner and (1, 1) its top-right one. It leaves 0..1 past the edges.
  Vec2 NormalizedPosition() const;
  float NormalizedPosition(Axis axis) const;
  void SetNormalizedPosition(Vec2 position);
  /// Also stops the movement along that axis, if the content moves.
  void SetNormalizedPosition(Axis axis, float position);

  /// Of the content, in its parent's units a second.
  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }
  virtual void StopMovement() { _velocity = {}; }
  bool IsDragging() const { return _isDragging; }

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 protected:
  /// Every move by drag, wheel or inertia goes through here. An axis that does not scroll keeps its value.
  virtual void SetContentAnchoredPosition(Vec2 position);

  void LateUpdate() override;
  void OnDisable() override;

 private:
  /// Both in the viewport's space. Content smaller than the view counts as just filling it.
  struct Bounds {
    Rect view;
    Rect content;

    bool operator==(const Bounds&) const = default;
  };

  Bounds MeasureBounds() const;
  /// The move that would bring the content back to its edges, were it at `position`.
  Vec2 OffsetToEdges(Vec2 position) const;
  void Coast(float deltaTime);

  base::Ref<Node> _content;
  base::Ref<Node> _viewport;
  bool _isHorizontal = false;
  bool _isVertical = true;
  ScrollMovement _movement = ScrollMovement::Elastic;
  float _elasticity = 0.1f;
  bool _hasInertia = true;
  float _decelerationRate = 0.135f;
  float _wheelStep = 48;

  Vec2 _velocity;
  bool _isDragging = false;
  Vec2 _dragStartPointer;
  Vec2 _dragStartPosition;
  Vec2 _previousPosition;
  std::optional<Bounds> _reportedBounds;
};

}  // namespace tessaly::engine
