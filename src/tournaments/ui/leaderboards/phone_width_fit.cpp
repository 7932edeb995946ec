/*
 * Narrows elements to a phone's canvas: Fit decides on a new size or none, and Resize applies it.
 * The two components differ in the limit they hand to Fit and in when they ask.
 */
#include "tournaments/ui/leaderboards/phone_width_fit.h"

#include "base/fields.h"
#include "core/screen/screen_utils.h"
#include "engine/scene/node.h"

namespace tessaly::tournaments {

namespace {
/// The root canvas is the topmost node above the element.
float RootWidth(const engine::Node& node) {
  const engine::Node* root = &node;
  while (root->Parent()) root = root->Parent();
  return root->Size().x;
}

void Resize(engine::Node& node, engine::Vec2 size) {
  // The size delta counts on top of the stretch between the anchors, so only the difference is
  // added: a delta of -20 at width 400 becomes -140 for width 280.
  node.SetSizeDelta(node.SizeDelta() + (size - node.Size()));
}

void DescribeFit(base::Fields& fields, PhoneWidthFit& fit) {
  fields.Optional("offsetX", fit.offsetX);
  fields.Optional("offsetY", fit.offsetY);
  fields.Optional("isProportional", fit.isProportional);
}
}  // namespace

std::optional<engine::Vec2> PhoneWidthFit::Fit(bool isTablet, float rootWidth, engine::Vec2 size, float limit) const {
  if (isTablet || rootWidth >= limit) return std::nullopt;
  // On a canvas 320 wide with margins of 20 the width is 280; a proportional element becomes 280
  // by 280.
  const float width = rootWidth - offsetX - offsetY;
  return engine::Vec2{width, isProportional ? width : size.y};
}

void LeadebroardsDeviceSpecificComponent::Describe(base::Fields& fields) {
  DeviceSpecificApplier::Describe(fields);
  DescribeFit(fields, _fit);
}

void LeadebroardsDeviceSpecificComponent::OnAwake() {
  DeviceSpecificApplier::OnAwake();
  FixSelf();
}

void LeadebroardsDeviceSpecificComponent::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  DeviceSpecificApplier::OnOrientationChanged(orientation);
  FixSelf();
}

void LeadebroardsDeviceSpecificComponent::FixSelf() {
  engine::Node& node = GetNode();
  // The element's own width is the limit, so this must follow the base class's device values,
  // which set that width.
  if (const auto size = _fit.Fit(core::ScreenUtils::IsTablet(), RootWidth(node), node.Size(), node.Size().x))
    Resize(node, *size);
}

void ScalerPaginationElement::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Optional("preferredWidth", _preferredWidth);
  DescribeFit(fields, _fit);
}

void ScalerPaginationElement::ScaleSelf() {
  engine::Node& node = GetNode();
  // The limit is the preferred width, whatever width the element has now.
  if (const auto size = _fit.Fit(core::ScreenUtils::IsTablet(), RootWidth(node), node.Size(), _preferredWidth))
    Resize(node, *size);
}

}  // namespace tessaly::tournaments
