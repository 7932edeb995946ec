#include "daily_challenge/screens/serialized_values.h"

#include "engine/layout/layout_element_component.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/scene/node.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::daily_challenge {

void DailyChallengeSerializedComponent::SetupWindowManager() {
  // The module's windows open in its own manager, which is the one that hears of the device's turns first: the
  // component follows the manager that holds the window it is made in.
  _manager = GetNode().GetComponentInParent<ui::WindowsManager>();
}

void SerializedLayoutElementComponent::Describe(base::Fields& fields) {
  fields.Required("value", Value);
  fields.Optional("manualApply", ManualApply);
}

void SerializedLayoutElementComponent::OnAwake() {
  if (!ManualApply) Apply();
}

void SerializedLayoutElementComponent::Apply() {
  if (!_layoutElement) _layoutElement = GetNode().GetComponent<engine::LayoutElement>();
  _applied = true;
  if (_layoutElement && Value) Value->Apply(*_layoutElement);
}

void SerializedLayoutElementComponent::OnOrientationChanged(ui::ZorScreenOrientation /*orientation*/) {
  if (_applied) Apply();
}

namespace {

void ApplyTo(engine::Node& node, const SerializedLayoutGroupSettings& settings) {
  if (const auto group = node.GetComponent<engine::LinearLayoutGroup>()) settings.Apply(*group);
}

void ApplyTo(engine::Node& node, const SerializedRectTransform& settings) {
  settings.Apply(node);
}

}  // namespace

template <class Settings>
void DailyChallengeSerializedApplier<Settings>::ApplyValue() {
  if (Value) ApplyTo(GetNode(), *Value);
}

template class DailyChallengeSerializedApplier<SerializedLayoutGroupSettings>;
template class DailyChallengeSerializedApplier<SerializedRectTransform>;

}  // namespace tessaly::daily_challenge
