#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "ui/screen/orientation.h"

namespace tessaly::engine {
class LayoutElement;
}
namespace tessaly::ui {
class IWindowsManager;
}

namespace tessaly::liveops {

/// Something laid out by the orientation of the screen and by whether the device is a tablet. While active it follows
/// the orientation changes of the module's windows manager, the one whose windows hold it; outside them it does
/// nothing.
class LiveOpsDeviceSettingDependedBase : public engine::Component {
 protected:
  virtual void Apply(ui::ZorScreenOrientation orientation, bool isTablet) = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnOrientationChanged(ui::ZorScreenOrientation orientation);

  bool _isSubscribed = false;
  base::Ref<ui::IWindowsManager> _manager;
};

/// The sizes of a layout element, -1 standing for unset as the layout reads it.
struct LiveOpsLayoutElementSetting {
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  std::int32_t layoutPriority = 1;

  void Describe(base::Fields& fields);
  /// A positive preferred size also sizes the element's own node, keeping its anchors.
  void Apply(engine::LayoutElement& layoutElement) const;
};

/// A layout element whose sizes follow the first of its settings that fits the screen and the device.
///
///     - LiveOpsDeviceDependedLayoutElement:
///         settings: [{Orientation: Portrait, IsTablet: true, Setting: {preferredHeight: 420}}]
class LiveOpsDeviceDependedLayoutElement final : public LiveOpsDeviceSettingDependedBase {
 public:
  struct DeviceSetting {
    ui::ZorScreenOrientation Orientation = ui::ZorScreenOrientation::Everything;
    bool IsTablet = false;
    LiveOpsLayoutElementSetting Setting;

    void Describe(base::Fields& fields);
  };

  void Describe(base::Fields& fields) override;
  /// The first setting whose orientations share one with `orientation` and whose kind of device is that one.
  void Apply(ui::ZorScreenOrientation orientation, bool isTablet) override;

 private:
  base::Ref<engine::LayoutElement> _layoutElement;
  std::vector<DeviceSetting> _settings;
};

}  // namespace tessaly::liveops
