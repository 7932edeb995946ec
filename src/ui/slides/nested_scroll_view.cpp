#include "ui/slides/nested_scroll_view.h"

#include <cmath>

#include "engine/scene/node.h"
#include "ui/slides/drag_listener.h"

namespace tessaly::ui {

void NestedScrollView::Describe(base::Fields& fields) {
  ScrollView::Describe(fields);
  fields.Optional("outer", _outer);
}

void NestedScrollView::Start() {
  ScrollView::Start();
  if (_outer || !_findsOuter || !GetNode().Parent()) return;
  if (const auto listener = GetNode().Parent()->GetComponentInParent<DragListener>()) _outer = &listener->GetNode();
}

template <class Handler>
void NestedScrollView::Forward(void (Handler::*handle)(const engine::PointerEvent&),
                               const engine::PointerEvent& event) const {
  for (const auto& handler : _outer->GetComponents<Handler>()) {
    const auto* component = dynamic_cast<const engine::Component*>(handler.Get());
    if (handler && component && component->IsActiveAndEnabled()) (handler.Get()->*handle)(event);
  }
}

void NestedScrollView::OnPotentialDrag(const engine::PointerEvent& event) {
  ScrollView::OnPotentialDrag(event);
  // Either of the two may be dragged next; neither should coast under the finger.
  if (_outer) Forward(&engine::IPotentialDragHandler::OnPotentialDrag, event);
}

void NestedScrollView::OnBeginDrag(const engine::PointerEvent& event) {
  const engine::Vec2 travel = event.position - event.pressPosition;
  _isHorizontal = std::abs(travel.x) > std::abs(travel.y);
  if (HandsOver()) return Forward(&engine::IBeginDragHandler::OnBeginDrag, event);
  ScrollView::OnBeginDrag(event);
  VerticalMoved.Raise();
}

void NestedScrollView::OnDrag(const engine::PointerEvent& event) {
  if (HandsOver()) return Forward(&engine::IDragHandler::OnDrag, event);
  ScrollView::OnDrag(event);
  VerticalMoved.Raise();
}

void NestedScrollView::OnEndDrag(const engine::PointerEvent& event) {
  if (HandsOver()) return Forward(&engine::IEndDragHandler::OnEndDrag, event);
  ScrollView::OnEndDrag(event);
}

}  // namespace tessaly::ui
