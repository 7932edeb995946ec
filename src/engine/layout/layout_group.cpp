/*
 * Supplies the shared steps of layout groups: choosing the children to lay out, aligning content
 * inside the padding and writing a child's rectangle. Offsets run right or down from the top-left
 * corner, and `PlaceChild` converts them to anchored positions.
 */
#include "engine/layout/layout_group.h"

#include "engine/scene/node.h"

namespace tessaly::engine {

void LayoutGroup::Describe(base::Fields& fields) {
  fields.Optional("padding", _padding);
  fields.Optional("alignment", _alignment);
}

std::vector<Node*> LayoutGroup::LaidOutChildren() const {
  std::vector<Node*> children;
  for (int index = 0; index < GetNode().ChildCount(); ++index) {
    Node& child = GetNode().Child(index);
    if (child.IsAlive() && child.IsActive() && !IsIgnoredByLayout(child)) children.push_back(&child);
  }
  return children;
}

float LayoutGroup::InnerSize(Axis axis) const {
  return GetNode().Size()[axis] - _padding.Total()[axis];
}

float LayoutGroup::AlignedOffset(Axis axis, float size) const {
  const float start = axis == Axis::Horizontal ? _padding.left : _padding.top;
  // Content larger than the room gives a negative remainder: 140 centred in 100 starts 20 before
  // the padding edge.
  return start + (InnerSize(axis) - size) * AlignmentFraction(axis);
}

float LayoutGroup::AlignmentFraction(Axis axis) const {
  const int index = static_cast<int>(_alignment);
  // Relies on `ChildAlignment` listing three columns per row: `MiddleRight` is 5, giving 1
  // horizontally and 0.5 vertically.
  return (axis == Axis::Horizontal ? index % 3 : index / 3) * 0.5f;
}

void LayoutGroup::PlaceChild(Node& child, Axis axis, float offset, std::optional<float> size, float scale) {
  Vec2 sizeDelta = child.SizeDelta();
  if (size) sizeDelta[axis] = *size;
  // With both anchors on one point, the size delta is the child's size itself.
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(sizeDelta);

  const float span = sizeDelta[axis] * scale;
  Vec2 position = child.AnchoredPosition();
  // The position is that of the pivot, and y points up: offset 10, span 40 and a pivot of 0.5 give
  // -30.
  position[axis] = axis == Axis::Horizontal ? offset + span * child.Pivot().x : -offset - span * (1 - child.Pivot().y);
  child.SetAnchoredPosition(position);
}

}  // namespace tessaly::engine
