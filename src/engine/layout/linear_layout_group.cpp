/*
 * Arranges children in one row or column. `MeasureChildren` turns them into slots of sizes and
 * scales, which `Combine` totals for the group's own request and for sharing out room. Along the
 * line, children divide the space between them; across it, each slot is sized and aligned by
 * itself. Both paths end in `PlaceInRoom`, which either resizes the child or just positions it.
 */
#include "engine/layout/linear_layout_group.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/scene/node.h"

namespace tessaly::engine {

void LinearLayoutGroup::Describe(base::Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Optional("spacing", _spacing);
  fields.Optional("reverse", _isReversed);
  fields.Optional("controlWidth", _widthRules.controlsSize);
  fields.Optional("controlHeight", _heightRules.controlsSize);
  fields.Optional("expandWidth", _widthRules.expands);
  fields.Optional("expandHeight", _heightRules.expands);
  fields.Optional("scaleWidth", _widthRules.usesScale);
  fields.Optional("scaleHeight", _heightRules.usesScale);
}

LayoutSizes LinearLayoutGroup::GetLayoutSizes(Axis axis) {
  const LayoutSizes inner = Combine(MeasureChildren(axis), axis);
  const float padding = Padding().Total()[axis];
  // Padding takes fixed room, so it is left out of the flexible share.
  return {inner.minimum + padding, inner.preferred + padding, inner.flexible};
}

void LinearLayoutGroup::ApplyLayout(Axis axis) {
  const std::vector<Slot> slots = MeasureChildren(axis);
  if (axis == _direction) {
    PlaceAlong(slots, axis);
  } else {
    PlaceAcross(slots, axis);
  }
}

std::vector<LinearLayoutGroup::Slot> LinearLayoutGroup::MeasureChildren(Axis axis) const {
  const AxisRules& rules = Rules(axis);
  std::vector<Slot> slots;
  for (Node* child : LaidOutChildren()) {
    const float ownSize = child->SizeDelta()[axis];
    // A child whose size is not controlled asks for exactly the size it has, so it neither shrinks
    // nor grows.
    LayoutSizes sizes = rules.controlsSize ? MeasureLayout(*child, axis) : LayoutSizes{ownSize, ownSize, 0};
    // Expanding gives a child at least one share of the surplus, even if it asked for none.
    if (rules.expands) sizes.flexible = std::max(sizes.flexible, 1.0f);
    slots.push_back({child, sizes, rules.usesScale ? child->Scale()[axis] : 1});
  }
  if (_isReversed) std::ranges::reverse(slots);
  return slots;
}

LayoutSizes LinearLayoutGroup::Combine(const std::vector<Slot>& slots, Axis axis) const {
  const bool isAlong = axis == _direction;
  // Three slots have two gaps. The empty check matters because the unsigned `size() - 1` would
  // wrap round.
  const float gaps = isAlong && !slots.empty() ? _spacing * static_cast<float>(slots.size() - 1) : 0;
  LayoutSizes total{gaps, gaps, 0};
  for (const Slot& slot : slots) {
    for (const auto size : {&LayoutSizes::minimum, &LayoutSizes::preferred, &LayoutSizes::flexible}) {
      // Shares are scaled as well, because a slot's room is multiplied by its scale when placed;
      // the line then adds up to the room available.
      const float scaled = slot.sizes.*size * slot.scale;
      total.*size = isAlong ? total.*size + scaled : std::max(total.*size, scaled);
    }
  }
  return total;
}

void LinearLayoutGroup::PlaceAlong(const std::vector<Slot>& slots, Axis axis) const {
  const LayoutSizes total = Combine(slots, axis);
  const float available = InnerSize(axis);
  // Room beyond the preferred total is split by share: with 100 left over, slots of 1 and 3 shares
  // get 25 and 75 at scale 1.
  const float surplus = std::max(0.0f, available - total.preferred);
  const float roomPerShare = total.flexible > 0 ? surplus / total.flexible : 0;
  // When room is short, slots shrink in step: totals of 100 minimum and 200 preferred with 150
  // available put each one halfway between its two sizes.
  const float towardsPreferred = InverseLerp(total.minimum, total.preferred, available);

  // A line that overflows starts at the leading edge, whatever the alignment.
  float offset = AlignedOffset(axis, total.flexible > 0 ? available : available - surplus);
  for (const Slot& slot : slots) {
    const float room =
        Lerp(slot.sizes.minimum, slot.sizes.preferred, towardsPreferred) + slot.sizes.flexible * roomPerShare;
    PlaceInRoom(slot, axis, offset, room);
    offset += room * slot.scale + _spacing;
  }
}

void LinearLayoutGroup::PlaceAcross(const std::vector<Slot>& slots, Axis axis) const {
  const float available = InnerSize(axis);
  for (const Slot& slot : slots) {
    // A flexible slot fills the whole width across the line. Others stop at their preferred size,
    // and the minimum on the next line wins even if it overflows.
    const float wanted = slot.sizes.flexible > 0 ? available : std::min(available, slot.sizes.preferred);
    const float room = std::max(slot.sizes.minimum, wanted);
    PlaceInRoom(slot, axis, AlignedOffset(axis, room * slot.scale), room);
  }
}

void LinearLayoutGroup::PlaceInRoom(const Slot& slot, Axis axis, float offset, float room) const {
  if (Rules(axis).controlsSize) {
    PlaceChild(*slot.child, axis, offset, room, slot.scale);
  } else {
    // A child that keeps its size is aligned within its room: 100 in a room of 140, centred, moves
    // on by 20.
    const float slack = room - slot.child->SizeDelta()[axis];
    PlaceChild(*slot.child, axis, offset + slack * AlignmentFraction(axis), std::nullopt, slot.scale);
  }
}

}  // namespace tessaly::engine
