#pragma once

#include "engine/layout/layout_element.h"
#include "engine/scene/component.h"

namespace tessaly::engine {

/// A component that sets rectangles during a rebuild: its own node's (a fitter) or its children's (a group). A rebuild
/// goes from the top down, over all widths and then over all heights, and on each node runs the fitters first.
class LayoutController : public Component {
 public:
  virtual void ApplyLayout(Axis axis) = 0;
  virtual bool ControlsChildren() const { return false; }

 protected:
  void OnEnable() override { MarkLayoutDirty(GetNode()); }
  void OnDisable() override { MarkLayoutDirty(GetNode()); }
  void OnParentChanged() override { MarkLayoutDirty(GetNode()); }

  template <class T>
  void SetLayoutField(T& field, const T& value) {
    if (std::exchange(field, value) != value) MarkLayoutDirty(GetNode());
  }
};

/// What the enabled layout elements of `node` ask for together. None of the three is negative, and the preferred size
/// is at least the minimum.
LayoutSizes MeasureLayout(const Node& node, Axis axis);

inline float PreferredSize(const Node& node, Axis axis) {
  return MeasureLayout(node, axis).preferred;
}

/// Whether a group on the node's parent passes it over.
bool IsIgnoredByLayout(const Node& node);

/// Rebuilds every layout that was marked dirty. The frame loop calls it before drawing.
void RebuildDirtyLayouts();

}  // namespace tessaly::engine
