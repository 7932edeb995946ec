/*
 * Applies a settings asset to its component's own node at creation and again at each rotation.
 * `OnCreate` finds the windows manager, subscribes to it and then calls `OnAwake`; both paths end
 * in `ApplyValue`, where the type of the settings picks the `ApplyTo` overload.
 */
#include "ui/screen/device_specific_component.h"

#include "core/di/project_context.h"
#include "engine/layout/layout_element_component.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/scene/node.h"
#include "ui/screen/device_specific_value.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::ui {
namespace {

void ApplyTo(engine::Node& node, const DeviceSpecificLayoutElementSettings& settings) {
  settings.Apply(*node.GetComponent<engine::LayoutElement>());
}

void ApplyTo(engine::Node& node, const DeviceSpecificLayoutGroupSettings& settings) {
  settings.Apply(*node.GetComponent<engine::LinearLayoutGroup>());
}

void ApplyTo(engine::Node& node, const DeviceSpecificRectTransform& settings) {
  settings.Apply(node);
}

}  // namespace

void DeviceSpecificComponent::OnCreate() {
  // Must come before the subscription, since it fills `_manager`. Where that stays null, the value
  // is still applied once, but no rotation is heard.
  SetupWindowManager();
  if (_manager) _manager->OrientationChanged.Subscribe(this, &DeviceSpecificComponent::OnOrientationChanged);
  OnAwake();
}

void DeviceSpecificComponent::SetupWindowManager() {
  if (core::ProjectContext::IsProjectContext()) _manager = core::ProjectContext::GetInstance<IWindowsManager>();
}

template <class Settings>
void DeviceSpecificApplier<Settings>::Describe(base::Fields& fields) {
  fields.Required("value", Value);
}

template <class Settings>
void DeviceSpecificApplier<Settings>::ApplyValue() {
  ApplyTo(GetNode(), *Value);
}

// The template's bodies live in this file, so a new settings type needs an `ApplyTo` overload
// above, a line here and its `extern` twin in the header.
template class DeviceSpecificApplier<DeviceSpecificLayoutElementSettings>;
template class DeviceSpecificApplier<DeviceSpecificLayoutGroupSettings>;
template class DeviceSpecificApplier<DeviceSpecificRectTransform>;

}  // namespace tessaly::ui
