#pragma once

#include "engine/math/vector.h"

namespace tessaly::engine {

class Node;

/// What a component asks of the layout along one axis. A negative value is unset.
struct LayoutSizes {
  float minimum = -1;
  float preferred = -1;
  float flexible = -1;
};

/// A component that has a say in its node's size. For each of the three sizes the highest priority wins, and among
/// equals the largest value.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;

  /// Widths are settled before heights are asked for, so a height may depend on the node's present width.
  virtual LayoutSizes GetLayoutSizes(Axis axis) = 0;
  virtual int LayoutPriority() const { return 0; }
};

/// Has the groups and fitters that depend on `node` rebuilt before the frame is drawn.
void MarkLayoutDirty(Node& node);

/// Rebuilds the layout of `node` and everything below it, inside the call.
void RebuildLayoutNow(Node& node);

}  // namespace tessaly::engine
