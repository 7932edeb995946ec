#include "ui/screen/device_specific_value.h"

#include "core/screen/screen_utils.h"
#include "engine/layout/layout_element_component.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/scene/node.h"

namespace tessaly::ui {

DeviceLayout CurrentDeviceLayout() {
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

void DeviceSpecificGridLayoutSettings::Apply(engine::GridLayoutGroup& grid) const {
  const GridSettings settings = Value();
  grid.SetPadding(settings.padding);
  grid.SetSpacing(settings.spacing);
  grid.SetCellSize(settings.cellSize);
  grid.SetStartCorner(settings.startCorner);
  grid.SetAlignment(settings.childAlignment);
  grid.SetStartAxis(settings.startAxis);
  grid.SetConstraint(settings.constraint);
  grid.SetConstraintCount(settings.constraintCount);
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

void DeviceSpecificLayoutElementSettings::Apply(engine::LayoutElement& element) const {
  const LayoutElementSettings settings = Value();
  element.SetMinWidth(settings.minWidth);
  element.SetPreferredWidth(settings.preferredWidth);
  element.SetFlexibleWidth(settings.flexibleWidth);
  element.SetMinHeight(settings.minHeight);
  element.SetPreferredHeight(settings.preferredHeight);
  element.SetFlexibleHeight(settings.flexibleHeight);
  element.SetLayoutPriority(settings.layoutPriority);
}

void LayoutGroupSettings::Describe(base::Fields& fields) {
  fields.Optional("spacing", spacing);
  fields.Optional("padding", padding);
  fields.Optional("childControlWidth", childControlWidth);
  fields.Optional("childControlHeight", childControlHeight);
  fields.Optional("childForceExpandWidth", childForceExpandWidth);
  fields.Optional("childForceExpandHeight", childForceExpandHeight);
}

void DeviceSpecificLayoutGroupSettings::Apply(engine::LinearLayoutGroup& group) const {
  const LayoutGroupSettings settings = Value();
  group.SetSpacing(settings.spacing);
  group.SetPadding(settings.padding);
  group.SetControlsChildSize(engine::Axis::Horizontal, settings.childControlWidth);
  group.SetControlsChildSize(engine::Axis::Vertical, settings.childControlHeight);
  group.SetExpandsChildren(engine::Axis::Horizontal, settings.childForceExpandWidth);
  group.SetExpandsChildren(engine::Axis::Vertical, settings.childForceExpandHeight);
}

void RectTransformSettings::Describe(base::Fields& fields) {
  fields.Optional("anchorMin", anchorMin);
  fields.Optional("anchorMax", anchorMax);
  fields.Optional("pivot", pivot);
  fields.Optional("sizeDelta", sizeDelta);
  fields.Optional("anchoredPosition", anchoredPosition);
}

void DeviceSpecificRectTransform::Apply(engine::Node& node) const {
  const RectTransformSettings settings = Value();
  node.SetAnchors(settings.anchorMin, settings.anchorMax);
  node.SetPivot(settings.pivot);
  node.SetSizeDelta(settings.sizeDelta);
  node.SetAnchoredPosition(settings.anchoredPosition);
}

}  // namespace tessaly::ui
