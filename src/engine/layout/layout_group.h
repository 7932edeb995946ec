#pragma once

#include <optional>
#include <vector>

#include "engine/layout/layout_controller.h"
#include "engine/math/rect.h"

namespace tessaly::engine {

enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
TESSALY_ENUM_NAMES(ChildAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                   LowerCenter, LowerRight)

/// Places the active children of its node, which it anchors to the top-left corner, and asks for the room they need.
class LayoutGroup : public LayoutController, public ILayoutElement {
 public:
  void Describe(base::Fields& fields) override;

  Insets Padding() const { return _padding; }
  void SetPadding(Insets padding) { SetLayoutField(_padding, padding); }
  ChildAlignment Alignment() const { return _alignment; }
  void SetAlignment(ChildAlignment alignment) { SetLayoutField(_alignment, alignment); }

  bool ControlsChildren() const final { return true; }

 protected:
  void OnChildrenChanged() override { MarkLayoutDirty(GetNode()); }

  std::vector<Node*> LaidOutChildren() const;
  /// The node's size less the padding.
  float InnerSize(Axis axis) const;
  /// Where something of `size` starts when it is aligned inside the padding. Offsets count from the left or top edge.
  float AlignedOffset(Axis axis, float size) const;
  /// 0 for the left or top, 1 for the right or bottom.
  float AlignmentFraction(Axis axis) const;
  /// Without a size, the child keeps its own. `scale` is the part of its scale that the group makes room for.
  static void PlaceChild(Node& child, Axis axis, float offset, std::optional<float> size, float scale = 1);

 private:
  Insets _padding;
  ChildAlignment _alignment = ChildAlignment::UpperLeft;
};

}  // namespace tessaly::engine
