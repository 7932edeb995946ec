/*
 * Feeds pointer input to scene nodes: a raycast finds the hit node, a walk up its parents finds
 * the receiver, and `Send` calls the matching handlers there. `Press` fixes the receivers of a
 * gesture, `Move` drives dragging and hovering, and `Release` or `Cancel` closes the gesture
 * through `Finish`. These steps share one stored event, so it is updated before handlers see it.
 * `Scroll` builds its own event and leaves that state alone.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>

#include "engine/input/raycast.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"

namespace tessaly::engine {
namespace {

template <class Handler>
Handler* AsHandler(Component* component) {
  // The cast goes sideways from `Component` to an unrelated interface, so it depends on the
  // runtime type. A disabled component counts as having no handler.
  return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
base::Ref<Node> NearestWith(const base::Ref<Node>& hit) {
  for (Node* node = hit.Get(); node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (AsHandler<Handler>(component.get())) return node;
    }
  }
  return nullptr;
}

template <class Handler>
void Send(const base::Ref<Node>& node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  // Chosen before the first call, so that a handler that hides the node does not rob the others of the event.
  std::vector<base::Ref<Handler>> handlers;
  for (const auto& component : node->Components()) {
    if (Handler* handler = AsHandler<Handler>(component.get())) handlers.emplace_back(handler);
  }
  for (const auto& handler : handlers) {
    if (handler) RunLogged([&] { (*handler.*method)(event); });
  }
}

}  // namespace

void PointerRouter::Move(Vec2 position) {
  const bool hasMoved = position != _event.position;
  // A call at an unchanged position keeps the old delta and sends no drag. Going from (10, 10) to
  // (13, 14) gives a delta of (3, 4).
  if (hasMoved) _event.delta = position - std::exchange(_event.position, position);
  if (hasMoved && _gesture) Drag();
  if (!_event.isDragging) Hover(Raycast(position));
}

void PointerRouter::Press(Vec2 position) {
  if (_gesture) Finish(false);
  const base::Ref<Node> hit = Raycast(position);
  _event = {.position = position, .pressPosition = position, .pressedNode = hit};
  // Picked before the handlers below run, so changes they make to the scene do not redirect the
  // gesture.
  _gesture = {NearestWith<IPointerUpHandler>(hit), NearestWith<IPointerClickHandler>(hit),
              NearestWith<IDragHandler>(hit)};
  Hover(hit);
  Send(NearestWith<IPointerDownHandler>(hit), &IPointerDownHandler::OnPointerDown, _event);
  Send(_gesture->dragged, &IPotentialDragHandler::OnPotentialDrag, _event);
}

void PointerRouter::Release(Vec2 position) {
  if (!_gesture) return;
  // Moving first lets a release that jumps past the threshold still count as a drag, which may
  // clear `clicked` before it is tested.
  Move(position);
  Finish(_gesture->clicked && _gesture->clicked == NearestWith<IPointerClickHandler>(Raycast(position)));
}

void PointerRouter::Scroll(Vec2 position, Vec2 notches) {
  const PointerEvent event{.position = position, .scrollDelta = notches};
  Send(NearestWith<IScrollHandler>(Raycast(position)), &IScrollHandler::OnScroll, event);
}

void PointerRouter::Cancel() {
  if (_gesture) Finish(false);
  Leave();
}

void PointerRouter::Drag() {
  if (!_gesture->dragged) return;
  if (!_event.isDragging) {
    // With a threshold of 10, a pointer 6 right of and 8 above its press is exactly 10 away and
    // starts the drag.
    if (Distance(_event.position, _event.pressPosition) < static_cast<float>(_dragThreshold)) return;
    _event.isDragging = true;
    // A node that takes both clicks and drags can still be clicked after a drag; a click receiver
    // on another node loses its click here.
    if (_gesture->clicked != _gesture->dragged) {
      _gesture->clicked = nullptr;
      Hover(_gesture->dragged);
    }
    Send(_gesture->dragged, &IBeginDragHandler::OnBeginDrag, _event);
  }
  Send(_gesture->dragged, &IDragHandler::OnDrag, _event);
}

void PointerRouter::Finish(bool isClick) {
  // Requires a gesture. It is emptied before handlers run, so one that calls `Cancel` does not
  // finish it a second time.
  const Gesture gesture = *std::exchange(_gesture, std::nullopt);
  Send(gesture.released, &IPointerUpHandler::OnPointerUp, _event);
  if (isClick) Send(gesture.clicked, &IPointerClickHandler::OnPointerClick, _event);
  if (_event.isDragging) Send(gesture.dragged, &IEndDragHandler::OnEndDrag, _event);
  _event.isDragging = false;
}

void PointerRouter::Hover(const base::Ref<Node>& hit) {
  std::vector<base::Ref<Node>> chain;
  for (Node* node = hit.Get(); node; node = node->Parent()) chain.emplace_back(node);
  const auto before = std::exchange(_hovered, chain);

  // Nodes in both chains hear nothing: going from one child to its sibling exits the first and
  // enters the second, while their parent stays hovered.
  for (const auto& node : before) {
    if (std::ranges::find(chain, node) == chain.end()) Send(node, &IPointerHoverHandler::OnPointerExit, _event);
  }
  for (const auto& node : chain) {
    if (std::ranges::find(before, node) == before.end()) Send(node, &IPointerHoverHandler::OnPointerEnter, _event);
  }
}

}  // namespace tessaly::engine
