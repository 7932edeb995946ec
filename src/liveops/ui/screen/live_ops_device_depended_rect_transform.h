#pragma once

#include <vector>

#include "core/screen/device_type.h"
#include "engine/scene/component.h"
#include "ui/screen/orientation.h"

namespace tessaly::liveops {

/// Sizes and places its node by rules chosen for the device kind and the way it is held; the first rule that fits
/// wins, and the rules are applied again when the component is enabled and after each rotation.
///
///     - LiveOpsDeviceDependedRectTransform:
///         settings:
///           - {deviceType: [Tablet], screenOrientations: Landscape, width: {control: true, value: 480}}
///           - {deviceType: [All], anchoredY: {control: true, value: -24}}
class LiveOpsDeviceDependedRectTransform final : public engine::Component {
 public:
  /// One value of a rule, applied only when `Control` is set.
  struct ControlPair {
    bool Control = false;
    float Value = 0;

    void Describe(base::Fields& fields);
  };

  struct RectTransformSettings {
    /// The device kinds the rule is for; their flags are combined.
    std::vector<core::TypeOfMobileDevice> DeviceType{core::TypeOfMobileDevice::All};
    ui::ZorScreenOrientation ScreenOrientations = ui::ZorScreenOrientation::Everything;
    ControlPair Width;
    ControlPair Height;
    ControlPair AnchoredX;
    ControlPair AnchoredY;

    void Describe(base::Fields& fields);
    bool AppliesTo(core::TypeOfMobileDevice device, ui::ZorScreenOrientation orientation) const;
  };

  void Describe(base::Fields& fields) override;

  /// Landscape when the screen is wider than high; a square one is portrait.
  static ui::ZorScreenOrientation GetOrientation();
  void ApplySettings();

 private:
  void OnEnable() override;
  void Update() override;

  std::vector<RectTransformSettings> _settings;
  ui::ZorScreenOrientation _orientation = ui::ZorScreenOrientation::Portrait;
};

}  // namespace tessaly::liveops
