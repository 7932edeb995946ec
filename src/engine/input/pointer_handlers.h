#pragma once

#include "base/ref.h"
#include "engine/math/vector.h"

// A component takes pointer input by implementing these. An event goes to the nearest node, from the graphic that was
// hit upwards, that has an enabled handler for it, and reaches all such handlers on that node. The receivers of a whole
// gesture are chosen at the press, and get their events wherever the pointer goes afterwards.

namespace tessaly::engine {

class Node;

/// Positions are screen pixels from the bottom-left corner; see `ScreenCamera` for conversions.
struct PointerEvent {
  Vec2 position;
  /// The last move.
  Vec2 delta;
  Vec2 pressPosition;
  /// In notches of the wheel; y is positive away from the user.
  Vec2 scrollDelta;
  bool isDragging = false;
  /// The node of the graphic that was hit by the press.
  base::Ref<Node> pressedNode;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears of the release even after a drag.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A click is a press and a release over the same receiver, with no drag of another node between them.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// The pointer, pressed or not, came over the node or left it. It also leaves when another node starts to be dragged.
class IPointerHoverHandler {
 public:
  virtual ~IPointerHoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// Called for each move once the pointer has passed the drag threshold. This one decides which node is dragged; the
/// three below are called on that node.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};

/// Called at the press that may become a drag.
class IPotentialDragHandler {
 public:
  virtual ~IPotentialDragHandler() = default;
  virtual void OnPotentialDrag(const PointerEvent& event) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

/// Called after the release handlers.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace tessaly::engine
