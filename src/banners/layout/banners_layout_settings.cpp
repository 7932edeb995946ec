/*
 * Binds the settings to named optional fields and chooses the horizontal padding from the screen's
 * width and density, which are read afresh at each call.
 */
#include "banners/layout/banners_layout_settings.h"

#include "engine/device/device.h"

namespace tessaly::banners {

void BannersLayoutSettings::Describe(base::Fields& fields) {
  fields.Optional("scrollSpeed", ScrollSpeed);
  fields.Optional("snapSpeed", SnapSpeed);
  fields.Optional("snapVelocityThreshold", SnapVelocityThreshold);
  fields.Optional("maxScrollDuration", MaxScrollDuration);
  fields.Optional("spacing", Spacing);
  fields.Optional("horizontalPadding", _horizontalPadding);
  fields.Optional("allowAlternativePadding", _allowAlternativePadding);
  fields.Optional("minWidthDPForAlternativePadding", _minWidthDPForAlternativePadding);
  fields.Optional("alternativePadding", _alternativePadding);
  fields.Optional("dynamicReferencedBannersCount", DynamicReferencedBannersCount);
  fields.Optional("referencedBannersCount", ReferencedBannersCount);
  fields.Optional("maxReferencedBannersCount", MaxReferencedBannersCount);
  fields.Optional("preferredSize", PreferredSize);
}

float BannersLayoutSettings::HorizontalPadding() const {
  constexpr float kBaseDpi = 160;
  const float dpi = engine::Device::Dpi();
  // The width in density-independent pixels is pixels * 160 / dpi. At the default limit of 320,
  // 1080 pixels at 480 dpi make 360 and keep the normal padding, while 640 at 320 dpi make exactly
  // 320 and count as narrow. A dpi of 0 is never narrow, which also avoids the division.
  const bool isNarrow = dpi > 0 && engine::Device::ScreenSize().x * kBaseDpi / dpi <= _minWidthDPForAlternativePadding;
  return _allowAlternativePadding && isNarrow ? _alternativePadding : _horizontalPadding;
}

}  // namespace tessaly::banners
