/*
 * Lays children out in equal cells, one axis per pass. `CellsAlong` decides how many cells make a
 * line, from the constraint or from the room available, and `SpanOf` turns cell counts into
 * lengths for both measuring and placing. A flexible grid's height depends on the node's present
 * width, so widths must be settled first.
 */
#include "engine/layout/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace tessaly::engine {
namespace {

// Caps cell counts so that float conversions and the rounding sum in `DivideRoundingUp` stay
// within `int` for ordinary child counts.
constexpr int kUnlimitedCells = 1 << 20;

Axis Other(Axis axis) {
  return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

int DivideRoundingUp(int count, int perLine) {
  return (count + perLine - 1) / perLine;
}

}  // namespace

void GridLayoutGroup::Describe(base::Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Optional("cellSize", _cellSize);
  fields.Optional("spacing", _spacing);
  fields.Optional("startCorner", _startCorner);
  fields.Optional("startAxis", _startAxis);
  fields.Optional("constraint", _constraint);
  fields.Optional("constraintCount", _constraintCount);
}

LayoutSizes GridLayoutGroup::GetLayoutSizes(Axis axis) {
  const int children = static_cast<int>(LaidOutChildren().size());
  const auto sizeOf = [&](int cells) { return SpanOf(axis, cells) + Padding().Total()[axis]; };
  if (_constraint != GridConstraint::Flexible) {
    const float size = sizeOf(CellsAlong(axis, children));
    return {size, size, -1};
  }
  // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children ask
  // for 4 columns.
  if (axis == Axis::Horizontal) return {sizeOf(1), sizeOf(static_cast<int>(std::ceil(std::sqrt(children)))), -1};
  const float height = sizeOf(DivideRoundingUp(children, CellsThatFit(Axis::Horizontal)));
  return {height, height, -1};
}

void GridLayoutGroup::ApplyLayout(Axis axis) {
  const std::vector<Node*> children = LaidOutChildren();
  const int count = static_cast<int>(children.size());
  // An empty grid would make `perLine` 0 and the division below invalid.
  if (count == 0) return;

  // Limited to the children present, so a short single line is aligned by the cells it uses.
  const int perLine = std::min(CellsAlong(_startAxis, count), count);
  const int cells = axis == _startAxis ? perLine : DivideRoundingUp(count, perLine);
  const int corner = static_cast<int>(_startCorner);
  // Relies on the order of `GridCorner`: odd values are on the right, and values from 2 up are at
  // the bottom.
  const bool startsAtFarEdge = (axis == Axis::Horizontal ? corner % 2 : corner / 2) == 1;
  const float start = AlignedOffset(axis, SpanOf(axis, cells));
  for (int index = 0; index < count; ++index) {
    int cell = axis == _startAxis ? index % perLine : index / perLine;
    if (startsAtFarEdge) cell = cells - 1 - cell;
    PlaceChild(*children[index], axis, start + (_cellSize[axis] + _spacing[axis]) * cell, _cellSize[axis]);
  }
}

int GridLayoutGroup::CellsAlong(Axis axis, int children) const {
  if (_constraint == GridConstraint::Flexible) return CellsThatFit(axis);
  const Axis fixedAxis = _constraint == GridConstraint::FixedColumnCount ? Axis::Horizontal : Axis::Vertical;
  const int fixedCount = std::clamp(_constraintCount, 1, kUnlimitedCells);
  // Seven children in 3 fixed columns give 3 cells across and 3 rows down.
  return axis == Other(fixedAxis) ? DivideRoundingUp(children, fixedCount) : fixedCount;
}

int GridLayoutGroup::CellsThatFit(Axis axis) const {
  constexpr float kRoundingSlack = 0.001f;
  const float stride = _cellSize[axis] + _spacing[axis];
  // Cells that take no room, or a negative spacing that cancels their size, would otherwise divide
  // by zero or count backwards.
  if (stride <= 0) return kUnlimitedCells;
  // The last cell has no gap after it, so one spacing is added: 320 of room with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3. The slack keeps rounding errors from dropping a cell that just
  // fits.
  const float cells = (InnerSize(axis) + _spacing[axis] + kRoundingSlack) / stride;
  return cells >= 1 ? static_cast<int>(std::min<float>(cells, kUnlimitedCells)) : 1;
}

float GridLayoutGroup::SpanOf(Axis axis, int cells) const {
  return cells == 0 ? 0 : (_cellSize[axis] + _spacing[axis]) * cells - _spacing[axis];
}

}  // namespace tessaly::engine
