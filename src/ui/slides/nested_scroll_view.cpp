/*
 * Sends each drag either to the list or to the outer node. `OnBeginDrag` picks the direction, and
 * the later events of the drag follow that choice, so that the receiver gets a beginning and an
 * end that match. Without an outer node everything stays with the list.
 */
#include "ui/slides/nested_scroll_view.h"

#include <cmath>

#include "engine/scene/node.h"
#include "ui/recycler/recycling_scroll_view.h"
#include "ui/slides/drag_listener.h"

namespace tessaly::ui {

template <class TScroll>
void NestedScroll<TScroll>::Describe(base::Fields& fields) {
  TScroll::Describe(fields);
  fields.Optional("outer", _outer);
}

template <class TScroll>
void NestedScroll<TScroll>::Start() {
  TScroll::Start();
  const engine::Node* parent = this->GetNode().Parent();
  // A node already named wins, and so does a null one given to `InitOuterScroll`. The search
  // starts at the parent, which leaves out a listener on the list's own node.
  if (_outer || !_findsOuter || !parent) return;
  if (const auto listener = parent->template GetComponentInParent<DragListener>()) _outer = &listener->GetNode();
}

template <class TScroll>
template <class Handler>
void NestedScroll<TScroll>::Forward(void (Handler::*handle)(const engine::PointerEvent&),
                                    const engine::PointerEvent& event) const {
  for (const auto& handler : _outer->template GetComponents<Handler>()) {
    // The enabled state is asked of the component, so a handler that is not one is passed over, as
    // is a disabled one.
    const auto* component = dynamic_cast<const engine::Component*>(handler.Get());
    if (handler && component && component->IsActiveAndEnabled()) (handler.Get()->*handle)(event);
  }
}

template <class TScroll>
void NestedScroll<TScroll>::OnPotentialDrag(const engine::PointerEvent& event) {
  TScroll::OnPotentialDrag(event);
  // Either of the two may be dragged next; neither should coast under the finger.
  if (_outer) Forward(&engine::IPotentialDragHandler::OnPotentialDrag, event);
}

template <class TScroll>
void NestedScroll<TScroll>::OnBeginDrag(const engine::PointerEvent& event) {
  const engine::Vec2 travel = event.position - event.pressPosition;
  // Measured from the press: a travel of (12, -5) is sideways, while a tie such as (8, 8) stays
  // with the list.
  _isHorizontal = std::abs(travel.x) > std::abs(travel.y);
  if (HandsOver()) return Forward(&engine::IBeginDragHandler::OnBeginDrag, event);
  TScroll::OnBeginDrag(event);
  // Raised after the base class has handled the event, so listeners see the list as it then
  // stands.
  VerticalMoved.Raise();
}

template <class TScroll>
void NestedScroll<TScroll>::OnDrag(const engine::PointerEvent& event) {
  if (HandsOver()) return Forward(&engine::IDragHandler::OnDrag, event);
  TScroll::OnDrag(event);
  VerticalMoved.Raise();
}

template <class TScroll>
void NestedScroll<TScroll>::OnEndDrag(const engine::PointerEvent& event) {
  if (HandsOver()) return Forward(&engine::IEndDragHandler::OnEndDrag, event);
  TScroll::OnEndDrag(event);
}

// The member bodies are defined in this source file, so a list over another scroll view needs its
// own line here.
template class NestedScroll<engine::ScrollView>;
template class NestedScroll<RecyclingScrollView>;

}  // namespace tessaly::ui
