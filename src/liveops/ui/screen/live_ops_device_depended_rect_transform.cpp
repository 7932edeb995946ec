/*
 * Applies size and position rules to a node according to device kind and screen orientation.
 * Enabling the component applies them once; after that Update compares the orientation each frame
 * and applies them again only when it has changed.
 */
#include "liveops/ui/screen/live_ops_device_depended_rect_transform.h"

#include "base/fields.h"
#include "core/screen/screen_utils.h"
#include "engine/device/device.h"
#include "engine/scene/node.h"

namespace tessaly::liveops {

void LiveOpsDeviceDependedRectTransform::ControlPair::Describe(base::Fields& fields) {
  fields.Optional("control", Control);
  fields.Optional("value", Value);
}

void LiveOpsDeviceDependedRectTransform::RectTransformSettings::Describe(base::Fields& fields) {
  fields.Optional("deviceType", DeviceType);
  fields.Optional("screenOrientations", ScreenOrientations);
  fields.Optional("width", Width);
  fields.Optional("height", Height);
  fields.Optional("anchoredX", AnchoredX);
  fields.Optional("anchoredY", AnchoredY);
}

bool LiveOpsDeviceDependedRectTransform::RectTransformSettings::AppliesTo(core::TypeOfMobileDevice device,
                                                                          ui::ZorScreenOrientation orientation) const {
  int flags = 0;
  for (const core::TypeOfMobileDevice kind : DeviceType) flags |= static_cast<int>(kind);
  const int wanted = static_cast<int>(device);
  // Every bit of the device must be among the rule's combined flags: flags 3 accept a device with
  // value 2, since 3 & 2 is 2, but not one with value 4. The orientation must fit as well.
  return (flags & wanted) == wanted && ui::AppliesIn(ScreenOrientations, orientation);
}

void LiveOpsDeviceDependedRectTransform::Describe(base::Fields& fields) {
  fields.Optional("settings", _settings);
}

ui::ZorScreenOrientation LiveOpsDeviceDependedRectTransform::GetOrientation() {
  const engine::Vec2 screen = engine::Device::ScreenSize();
  return screen.x > screen.y ? ui::ZorScreenOrientation::Landscape : ui::ZorScreenOrientation::Portrait;
}

void LiveOpsDeviceDependedRectTransform::OnEnable() {
  // Stored before the rules are applied, because ApplySettings chooses by the stored orientation
  // and does not measure the screen itself.
  _orientation = GetOrientation();
  ApplySettings();
}

void LiveOpsDeviceDependedRectTransform::Update() {
  const ui::ZorScreenOrientation orientation = GetOrientation();
  if (orientation == _orientation) return;
  _orientation = orientation;
  ApplySettings();
}

void LiveOpsDeviceDependedRectTransform::ApplySettings() {
  const core::TypeOfMobileDevice device = core::ScreenUtils::DeviceType();
  for (const RectTransformSettings& rule : _settings) {
    // When no rule fits, the loop ends without touching the node, which keeps whatever size and
    // place it had, including those of an earlier rule.
    if (!rule.AppliesTo(device, _orientation)) continue;
    engine::Node& node = GetNode();
    if (rule.Width.Control) node.SetSize(engine::Axis::Horizontal, rule.Width.Value);
    if (rule.Height.Control) node.SetSize(engine::Axis::Vertical, rule.Height.Value);
    // Read after the sizes are set. An axis without control gets its present coordinate back, so a
    // rule for anchoredY alone leaves x as it is.
    const engine::Vec2 position = node.AnchoredPosition();
    node.SetAnchoredPosition({rule.AnchoredX.Control ? rule.AnchoredX.Value : position.x,
                              rule.AnchoredY.Control ? rule.AnchoredY.Value : position.y});
    // Rules do not add up: later ones are ignored even if they control values this one leaves
    // alone, so specific rules belong before general ones.
    return;
  }
}

}  // namespace tessaly::liveops
