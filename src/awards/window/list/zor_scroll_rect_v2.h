#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class ScrollView;
}

namespace tessaly::awards {

class AwardsDragListener;

/// A vertical scroll view with hard edges and inertia. A drag that starts sideways is handed whole to the parents, if
/// it has any. While disabled it lets every drag bubble up.
class ZorScrollRectV2 : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IScrollHandler {
 public:
  void Describe(base::Fields& fields) override;

  void SetParentCompoments(base::Ref<engine::ScrollView> scrollView, base::Ref<AwardsDragListener> dragListener);
  void SetParentCompomentsNull() { SetParentCompoments(nullptr, nullptr); }
  /// Of the start of the last drag.
  bool IsHorizontal() const { return _isHorizontal; }

  virtual void StopMovement() { _velocity = 0; }
  /// Takes only the y, and does not keep to the edges.
  virtual void SetContentAnchoredPosition(engine::Vec2 position);

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  void OnScroll(const engine::PointerEvent& event) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override { _dragging = false; }

  base::Ref<engine::Node> m_Content;
  base::Ref<engine::Node> m_Viewport;

 private:
  bool UseParentsComponents() const { return _parentScroll && _parentDragListener; }
  float ContentY() const;
  float PointerY(const engine::PointerEvent& event) const;
  /// The move that would bring the content back to its edges, were it `delta` higher.
  float CalculateOffset(float delta) const;
  void MoveWithinEdges(float y);
  void Glide(float deltaTime);

  bool m_Inertia = true;
  /// The share of the speed that is left after a second.
  float m_DecelerationRate = 0.135f;
  float m_ScrollSensitivity = 1;

  base::Ref<engine::ScrollView> _parentScroll;
  base::Ref<AwardsDragListener> _parentDragListener;
  float _pointerStartLocalCursor = 0;
  float _contentStartPosition = 0;
  float _prevPosition = 0;
  float _velocity = 0;
  bool _dragging = false;
  bool _isHorizontal = false;
};

}  // namespace tessaly::awards
