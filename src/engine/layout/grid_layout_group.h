#pragma once

#include "engine/layout/layout_group.h"

namespace tessaly::engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
TESSALY_ENUM_NAMES(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)

/// `Flexible` takes as many columns or rows as fit.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
TESSALY_ENUM_NAMES(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

/// Puts children into cells of one size.
class GridLayoutGroup : public LayoutGroup {
 public:
  void Describe(base::Fields& fields) override;

  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size) { SetLayoutField(_cellSize, size); }
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing) { SetLayoutField(_spacing, spacing); }
  GridCorner StartCorner() const { return _startCorner; }
  void SetStartCorner(GridCorner corner) { SetLayoutField(_startCorner, corner); }
  /// `Horizontal` fills row by row.
  Axis StartAxis() const { return _startAxis; }
  void SetStartAxis(Axis axis) { SetLayoutField(_startAxis, axis); }
  GridConstraint Constraint() const { return _constraint; }
  void SetConstraint(GridConstraint constraint) { SetLayoutField(_constraint, constraint); }
  /// Counts below 1 act as 1.
  int ConstraintCount() const { return _constraintCount; }
  void SetConstraintCount(int count) { SetLayoutField(_constraintCount, count); }

  LayoutSizes GetLayoutSizes(Axis axis) override;
  void ApplyLayout(Axis axis) override;

 private:
  /// How many cells lie side by side along `axis` when there are `children`.
  int CellsAlong(Axis axis, int children) const;
  int CellsThatFit(Axis axis) const;
  float SpanOf(Axis axis, int cells) const;

  Vec2 _cellSize{100, 100};
  Vec2 _spacing;
  GridCorner _startCorner = GridCorner::UpperLeft;
  Axis _startAxis = Axis::Horizontal;
  GridConstraint _constraint = GridConstraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace tessaly::engine
