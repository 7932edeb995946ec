#pragma once

#include <optional>
#include <vector>

#include "engine/input/pointer_handlers.h"

namespace tessaly::engine {

/// Turns the pointer's moves and presses into calls of the handlers in the scene.
class PointerRouter {
 public:
  Vec2 Position() const { return _event.position; }
  int DragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(int pixels) { _dragThreshold = pixels; }

  void Move(Vec2 position);
  void Press(Vec2 position);
  void Release(Vec2 position);
  void Scroll(Vec2 position, Vec2 notches);
  /// The pointer is over nothing.
  void Leave() { Hover(nullptr); }
  /// Ends a press with its release and drag end, but without a click.
  void Cancel();

 private:
  /// The receivers that were chosen at the press.
  struct Gesture {
    base::Ref<Node> released;
    base::Ref<Node> clicked;
    base::Ref<Node> dragged;
  };

  void Drag();
  void Finish(bool isClick);
  void Hover(const base::Ref<Node>& hit);

  PointerEvent _event;
  std::optional<Gesture> _gesture;
  /// The hit node and its ancestors.
  std::vector<base::Ref<Node>> _hovered;
  int _dragThreshold = 10;
};

}  // namespace tessaly::engine
