#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "ui/screen/device_specific_component.h"
#include "ui/screen/device_specific_value.h"

namespace tessaly::tournaments {

/// How an element fits a phone narrower than it: on a canvas `rootWidth` wide, an element wider than `limit` takes
/// the canvas's width less both margins, and as much height when it is proportional. Nothing on a tablet, or when it
/// fits.
struct PhoneWidthFit {
  float offsetX = 20;
  float offsetY = 20;
  bool isProportional = false;

  std::optional<engine::Vec2> Fit(bool isTablet, float rootWidth, engine::Vec2 size, float limit) const;
};

/// A device-specific rectangle that, after its device values, shrinks to a phone's canvas when it is wider.
class LeadebroardsDeviceSpecificComponent final : public ui::DeviceSpecificApplier<ui::DeviceSpecificRectTransform> {
 public:
  void Describe(base::Fields& fields) override;
  void FixSelf();

 protected:
  void OnAwake() override;
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;

 private:
  PhoneWidthFit _fit;
};

/// A pagination that keeps to a phone's canvas when it is narrower than the preferred width, once, when it is made.
class ScalerPaginationElement final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void ScaleSelf();

 protected:
  void OnCreate() override { ScaleSelf(); }

 private:
  float _preferredWidth = 328;
  PhoneWidthFit _fit;
};

}  // namespace tessaly::tournaments
