#pragma once

#include "engine/layout/layout_group.h"

namespace tessaly::engine {

/// Lines children up along one axis. Each gets its minimum size; further room brings all towards their preferred sizes
/// together, and what is then left goes to the flexible ones by their shares.
class LinearLayoutGroup : public LayoutGroup {
 public:
  void Describe(base::Fields& fields) override;

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { SetLayoutField(_spacing, spacing); }
  /// Lays the last child out first.
  bool IsReversed() const { return _isReversed; }
  void SetReversed(bool isReversed) { SetLayoutField(_isReversed, isReversed); }

  /// Whether the group sizes its children, as it does by default; otherwise it only makes room for the sizes they have.
  bool ControlsChildSize(Axis axis) const { return Rules(axis).controlsSize; }
  void SetControlsChildSize(Axis axis, bool controls) { SetLayoutField(Rules(axis).controlsSize, controls); }
  /// Whether every child counts as flexible.
  bool ExpandsChildren(Axis axis) const { return Rules(axis).expands; }
  void SetExpandsChildren(Axis axis, bool expands) { SetLayoutField(Rules(axis).expands, expands); }
  bool UsesChildScale(Axis axis) const { return Rules(axis).usesScale; }
  void SetUsesChildScale(Axis axis, bool uses) { SetLayoutField(Rules(axis).usesScale, uses); }

  LayoutSizes GetLayoutSizes(Axis axis) override;
  void ApplyLayout(Axis axis) override;

 protected:
  explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

 private:
  struct AxisRules {
    bool controlsSize = true;
    bool expands = false;
    bool usesScale = false;
  };
  struct Slot {
    Node* child;
    LayoutSizes sizes;
    float scale;
  };

  AxisRules& Rules(Axis axis) { return axis == Axis::Horizontal ? _widthRules : _heightRules; }
  const AxisRules& Rules(Axis axis) const { return axis == Axis::Horizontal ? _widthRules : _heightRules; }
  std::vector<Slot> MeasureChildren(Axis axis) const;
  LayoutSizes Combine(const std::vector<Slot>& slots, Axis axis) const;
  void PlaceAlong(const std::vector<Slot>& slots, Axis axis) const;
  void PlaceAcross(const std::vector<Slot>& slots, Axis axis) const;
  void PlaceInRoom(const Slot& slot, Axis axis, float offset, float room) const;

  Axis _direction;
  float _spacing = 0;
  bool _isReversed = false;
  AxisRules _widthRules;
  AxisRules _heightRules;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace tessaly::engine
