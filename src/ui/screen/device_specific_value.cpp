/*
 * Copies authored layout settings onto grids, layout elements, linear groups and nodes. Each
 * settings struct names its data fields in `Describe` and writes them out in `ApplyTo`; the
 * device-specific assets ask `Value()` for such a struct at every `Apply` and pass the target on.
 * A field has to appear in both methods: one that is only described would be read and never reach
 * its target.
 */
#include "ui/screen/device_specific_value.h"

#include "core/screen/screen_utils.h"
#include "engine/layout/layout_element_component.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/scene/node.h"

namespace tessaly::ui {

DeviceLayout CurrentDeviceLayout() {
  // Phones return before the orientation is looked at, so they have one layout however they are
  // held; only tablets tell landscape from portrait.
  if (!core::ScreenUtils::IsTablet()) return DeviceLayout::Phone;
  return core::ScreenUtils::IsLandscape() ? DeviceLayout::TabletLandscape : DeviceLayout::TabletPortrait;
}

void GridSettings::Describe(base::Fields& fields) {
  fields.Optional("padding", padding);
  fields.Optional("cellSize", cellSize);
  fields.Optional("spacing", spacing);
  fields.Optional("startCorner", startCorner);
  fields.Optional("startAxis", startAxis);
  fields.Optional("childAlignment", childAlignment);
  fields.Optional("constraint", constraint);
  fields.Optional("constraintCount", constraintCount);
}

// Writes every setting, also those the data left out, so that nothing of a previously applied
// value lingers on the grid.
void GridSettings::ApplyTo(engine::GridLayoutGroup& grid) const {
  grid.SetPadding(padding);
  grid.SetSpacing(spacing);
  grid.SetCellSize(cellSize);
  grid.SetStartCorner(startCorner);
  grid.SetAlignment(childAlignment);
  grid.SetStartAxis(startAxis);
  grid.SetConstraint(constraint);
  grid.SetConstraintCount(constraintCount);
}

void DeviceSpecificGridLayoutSettings::Apply(engine::GridLayoutGroup& grid) const {
  // `Value()` is asked anew here and not cached, so applying the same asset again can give a
  // different result.
  Value().ApplyTo(grid);
}

void LayoutElementSettings::Describe(base::Fields& fields) {
  fields.Optional("minWidth", minWidth);
  fields.Optional("preferredWidth", preferredWidth);
  fields.Optional("flexibleWidth", flexibleWidth);
  fields.Optional("minHeight", minHeight);
  fields.Optional("preferredHeight", preferredHeight);
  fields.Optional("flexibleHeight", flexibleHeight);
  fields.Optional("layoutPriority", layoutPriority);
}

// Replaces all seven properties of the element, including any that code set on it earlier.
void LayoutElementSettings::ApplyTo(engine::LayoutElement& element) const {
  element.SetMinWidth(minWidth);
  element.SetPreferredWidth(preferredWidth);
  element.SetFlexibleWidth(flexibleWidth);
  element.SetMinHeight(minHeight);
  element.SetPreferredHeight(preferredHeight);
  element.SetFlexibleHeight(flexibleHeight);
  element.SetLayoutPriority(layoutPriority);
}

void DeviceSpecificLayoutElementSettings::Apply(engine::LayoutElement& element) const {
  Value().ApplyTo(element);
}

void LayoutGroupSettings::Describe(base::Fields& fields) {
  fields.Optional("spacing", spacing);
  fields.Optional("padding", padding);
  fields.Optional("childControlWidth", childControlWidth);
  fields.Optional("childControlHeight", childControlHeight);
  fields.Optional("childForceExpandWidth", childForceExpandWidth);
  fields.Optional("childForceExpandHeight", childForceExpandHeight);
}

void LayoutGroupSettings::ApplyTo(engine::LinearLayoutGroup& group) const {
  group.SetSpacing(spacing);
  group.SetPadding(padding);
  // The group takes its flags by axis, where the data has a field for each: width is horizontal,
  // height vertical. Controlling a child's size and expanding it are separate flags, so each axis
  // is set twice.
  group.SetControlsChildSize(engine::Axis::Horizontal, childControlWidth);
  group.SetControlsChildSize(engine::Axis::Vertical, childControlHeight);
  group.SetExpandsChildren(engine::Axis::Horizontal, childForceExpandWidth);
  group.SetExpandsChildren(engine::Axis::Vertical, childForceExpandHeight);
}

void DeviceSpecificLayoutGroupSettings::Apply(engine::LinearLayoutGroup& group) const {
  Value().ApplyTo(group);
}

void RectTransformSettings::Describe(base::Fields& fields) {
  fields.Optional("anchorMin", anchorMin);
  fields.Optional("anchorMax", anchorMax);
  fields.Optional("pivot", pivot);
  fields.Optional("sizeDelta", sizeDelta);
  fields.Optional("anchoredPosition", anchoredPosition);
}

void RectTransformSettings::ApplyTo(engine::Node& node) const {
  // The anchors go in as one pair, followed by the pivot, because size and position are measured
  // against them. The same `sizeDelta` means another size under other anchors, so these fields are
  // best changed together.
  node.SetAnchors(anchorMin, anchorMax);
  node.SetPivot(pivot);
  node.SetSizeDelta(sizeDelta);
  node.SetAnchoredPosition(anchoredPosition);
}

void DeviceSpecificRectTransform::Apply(engine::Node& node) const {
  Value().ApplyTo(node);
}

}  // namespace tessaly::ui
