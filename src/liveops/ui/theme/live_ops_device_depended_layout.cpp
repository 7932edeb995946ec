/*
 * Applies layout sizes chosen by screen orientation and device kind. The base component finds the
 * windows manager, listens to it while enabled and calls Apply at once and on each orientation
 * change. The layout element's Apply then picks one entry from its settings and writes that
 * entry's sizes to the element and, where asked, to its node.
 */
#include "liveops/ui/theme/live_ops_device_depended_layout.h"

#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "liveops/core/live_ops_services.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::liveops {

// The manager is looked up once and kept; if none is found, the next enabling tries again. Apply
// runs here too, because the event reports only later changes.
void LiveOpsDeviceSettingDependedBase::OnEnable() {
  if (!_manager) {
    const LiveOpsServices* services = LiveOpsServicesRoot::Of(GetNode());
    if (services) _manager = services->WindowsManager;
  }
  if (!_manager) return;
  _isSubscribed = true;
  _manager->OrientationChanged.Subscribe(this, &LiveOpsDeviceSettingDependedBase::OnOrientationChanged);
  Apply(_manager->Orientation(), _manager->IsTablet());
}

void LiveOpsDeviceSettingDependedBase::OnDisable() {
  // The exchange clears the flag as it reads it, so an enabling that found no manager has nothing
  // to undo here.
  if (!std::exchange(_isSubscribed, false) || !_manager) return;
  _manager->OrientationChanged.Unsubscribe(this, &LiveOpsDeviceSettingDependedBase::OnOrientationChanged);
}

void LiveOpsDeviceSettingDependedBase::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  Apply(orientation, _manager->IsTablet());
}

void LiveOpsLayoutElementSetting::Describe(base::Fields& fields) {
  fields.Optional("minWidth", minWidth);
  fields.Optional("minHeight", minHeight);
  fields.Optional("preferredWidth", preferredWidth);
  fields.Optional("preferredHeight", preferredHeight);
  fields.Optional("flexibleWidth", flexibleWidth);
  fields.Optional("flexibleHeight", flexibleHeight);
  fields.Optional("layoutPriority", layoutPriority);
}

// All seven values are written, unset ones included, so nothing of a previously applied setting
// stays on the element. The node differs: a preferred size of -1 or 0 leaves its size as it was.
void LiveOpsLayoutElementSetting::Apply(engine::LayoutElement& layoutElement) const {
  engine::Node& node = layoutElement.GetNode();
  layoutElement.SetMinWidth(minWidth);
  layoutElement.SetMinHeight(minHeight);
  layoutElement.SetPreferredWidth(preferredWidth);
  if (preferredWidth > 0) node.SetSize(engine::Axis::Horizontal, preferredWidth);
  layoutElement.SetPreferredHeight(preferredHeight);
  if (preferredHeight > 0) node.SetSize(engine::Axis::Vertical, preferredHeight);
  layoutElement.SetFlexibleWidth(flexibleWidth);
  layoutElement.SetFlexibleHeight(flexibleHeight);
  layoutElement.SetLayoutPriority(layoutPriority);
}

void LiveOpsDeviceDependedLayoutElement::DeviceSetting::Describe(base::Fields& fields) {
  fields.Optional("Orientation", Orientation);
  fields.Optional("IsTablet", IsTablet);
  fields.Optional("Setting", Setting);
}

void LiveOpsDeviceDependedLayoutElement::Describe(base::Fields& fields) {
  fields.Optional("layoutElement", _layoutElement);
  fields.Required("settings", _settings);
}

void LiveOpsDeviceDependedLayoutElement::Apply(ui::ZorScreenOrientation orientation, bool isTablet) {
  if (!_layoutElement) _layoutElement = GetNode().GetComponent<engine::LayoutElement>();
  if (!_layoutElement) return;
  for (const DeviceSetting& setting : _settings) {
    // Orientations are compared as bit masks: a setting with mask 3 fits orientation 2, since 3 &
    // 2 is 2. The first fit ends the search, so a broad entry hides narrower ones after it; with
    // no fit, the sizes applied last remain.
    const bool sharesOrientation = (static_cast<int>(setting.Orientation) & static_cast<int>(orientation)) != 0;
    if (sharesOrientation && setting.IsTablet == isTablet) return setting.Setting.Apply(*_layoutElement);
  }
}

}  // namespace tessaly::liveops
