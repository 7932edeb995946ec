// The node's rectangle and transform.

#include "engine/layout/layout_element.h"
#include "engine/math/scalar.h"
#include "engine/scene/node.h"
#include "engine/scene/redraw.h"

namespace tessaly::engine {

void Node::Place(const Placement& placement) {
  // Setting the same values again costs no redraw and runs no hooks, so a hook that repeats a
  // setter with an unchanged value does not loop.
  if (placement == _placement) return;
  const bool hasPivotMoved = placement.pivot != _placement.pivot;
  const Vec2 previousSize = _size;
  _placement = placement;
  if (_isActiveInHierarchy) RequestRedraw();
  RefreshSize();
  // The local rectangle has changed all the same, and meshes and layouts are built in it.
  if (hasPivotMoved && _size == previousSize) Notify(&Component::OnRectSizeChanged);
}

// Every size in the subtree is settled before any hook runs, so that a hook may read or change any of them.
void Node::RefreshSize() {
  std::vector<Node*> resized;
  PropagateSize(resized);
  for (Node* node : resized) {
    MarkLayoutDirty(*node);
    node->Notify(&Component::OnRectSizeChanged);
  }
}

void Node::PropagateSize(std::vector<Node*>& resized) {
  // With a parent 400 wide, anchors at 0.25 and 0.75 and a size delta of 10, the width is 200 + 10
  // = 210.
  const Vec2 size = AnchorSpan() + SizeDelta();
  // A child's size depends on its own placement and this size alone, so an unchanged size ends the
  // walk. Otherwise parents enter the list before their children.
  if (std::exchange(_size, size) == size) return;
  resized.push_back(this);
  for (const auto& child : _children) child->PropagateSize(resized);
}

Vec2 Node::AnchorSpan() const {
  // Without a parent the span is zero, and the size is the size delta itself.
  return _parent ? _parent->_size * (AnchorMax() - AnchorMin()) : Vec2();
}

Vec2 Node::AnchorPoint() const {
  if (!_parent) return {};
  // Measured from the parent's pivot, the origin of its local space. In a parent 400 wide with
  // pivot 0.5, both anchors at 1 give 400 * (1 - 0.5) = 200, the right edge.
  return _parent->_size * (AnchorMin() + (AnchorMax() - AnchorMin()) * Pivot() - _parent->Pivot());
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  Placement next = _placement;
  next.anchorMin = min;
  next.anchorMax = max;
  Place(next);
}

template <class T>
void Node::Place(T Placement::*field, T value) {
  // Edits a copy, so that `Place` can compare it with the current placement.
  Placement next = _placement;
  next.*field = value;
  Place(next);
}

void Node::SetPivot(Vec2 pivot) {
  Place(&Placement::pivot, pivot);
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  Place(&Placement::sizeDelta, sizeDelta);
}

void Node::SetAnchoredPosition(Vec2 position) {
  Place(&Placement::position, position);
}

void Node::SetScale(Vec2 scale) {
  Place(&Placement::scale, scale);
}

void Node::SetRotation(float degrees) {
  Place(&Placement::rotation, degrees);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  Placement next = _placement;
  next.sizeDelta = max - min;
  // Offsets -10 and 30 with pivot 0.5 give a size delta of 40 and a position of -10 + 20 = 10.
  // Both change in one `Place`, so hooks never see one without the other.
  next.position = min + next.sizeDelta * next.pivot;
  Place(next);
}

void Node::SetSize(Vec2 size) {
  // For a size of 300 over an anchor span of 200, the delta is 100. The result holds until the
  // parent's size changes the span.
  SetSizeDelta(size - AnchorSpan());
}

void Node::SetSize(Axis axis, float size) {
  Vec2 sizeDelta = SizeDelta();
  sizeDelta[axis] = size - AnchorSpan()[axis];
  SetSizeDelta(sizeDelta);
}

void Node::SetInsetFromEdge(Edge edge, float inset, float size) {
  const Axis axis = edge == Edge::Left || edge == Edge::Right ? Axis::Horizontal : Axis::Vertical;
  const bool isFarEdge = edge == Edge::Right || edge == Edge::Top;
  Placement next = _placement;
  next.anchorMin[axis] = next.anchorMax[axis] = isFarEdge ? 1 : 0;
  next.sizeDelta[axis] = size;
  // The position is that of the pivot. Inset 10, size 50 and pivot 0.5 give 10 + 25 = 35 from the
  // near edge, or -10 - 25 = -35 from the far one, where inward is negative.
  next.position[axis] = isFarEdge ? -inset - size * (1 - next.pivot[axis]) : inset + size * next.pivot[axis];
  Place(next);
}

void Node::Stretch() {
  Placement next = _placement;
  // With no size delta the size is the anchor span, here the parent's full size. Pivot, scale and
  // rotation stay as they were.
  next.anchorMin = next.sizeDelta = next.position = {};
  next.anchorMax = {1, 1};
  Place(next);
}

Vec2 Node::LocalPosition() const {
  return AnchorPoint() + AnchoredPosition();
}

void Node::SetLocalPosition(Vec2 position) {
  SetAnchoredPosition(position - AnchorPoint());
}

Vec2 Node::WorldPosition() const {
  return LocalToWorld().origin;
}

void Node::SetWorldPosition(Vec2 position) {
  SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Vec2 Node::WorldScale() const {
  return _parent ? _parent->WorldScale() * Scale() : Scale();
}

Affine Node::LocalToWorld() const {
  // `Parent()` is null below the world root, so the world root's own transform is left out.
  return Parent() ? Parent()->LocalToWorld() * LocalToParent() : LocalToParent();
}

std::array<Vec2, 4> Node::WorldCorners() const {
  const Affine toWorld = LocalToWorld();
  const Vec2 min = LocalRect().Min();
  const Vec2 max = LocalRect().Max();
  return {toWorld.Point(min), toWorld.Point({min.x, max.y}), toWorld.Point(max), toWorld.Point({max.x, min.y})};
}

void Node::RestoreWorldPlacement(const Affine& world) {
  // Expects `_parent` to be the new parent already, and `_size` still to hold the size from before
  // the move.
  const Affine local = _parent->LocalToWorld().Inverse() * world;
  // A mirror image can be told as a negative scale on either axis. Windows mirror along x, so y keeps its sign.
  const float ySign = Scale().y < 0 ? -1 : 1;
  // A negative determinant means exactly one axis is mirrored, so x takes the opposite sign to y;
  // otherwise the signs agree.
  const float xSign = local.Determinant() < 0 ? -ySign : ySign;
  const Vec2 up = local.yAxis * ySign;
  _placement.scale = {local.xAxis.Length() * xSign, local.yAxis.Length() * ySign};
  // `up` is the y axis with its mirroring removed: (0, 1) gives 0 degrees and (-1, 0) gives 90. A
  // y axis of zero length has no direction, so the rotation becomes 0.
  _placement.rotation = up == Vec2() ? 0 : std::atan2(-up.x, up.y) / kRadiansPerDegree;
  _placement.sizeDelta = _size - AnchorSpan();
  _placement.position = local.origin - AnchorPoint();
}

}  // namespace tessaly::engine
