#pragma once

#include "engine/scene/component.h"
#include "ui/screen/orientation.h"

namespace tessaly::ui {

class DeviceSpecificLayoutElementSettings;
class DeviceSpecificLayoutGroupSettings;
class DeviceSpecificRectTransform;
class IWindowsManager;

/// The base of components that apply a setting when they are created and again after every rotation, also while hidden.
/// Rotations come from the windows manager that is bound in the project at creation.
class DeviceSpecificComponent : public engine::Component {
 protected:
  virtual void OnAwake() {}
  virtual void SetupWindowManager();
  virtual void OnOrientationChanged(ZorScreenOrientation /*orientation*/) {}

  base::Ref<IWindowsManager> _manager;

 private:
  void OnCreate() final;
};

/// Applies the asset in its field `value` to its own node.
template <class Settings>
class DeviceSpecificApplier : public DeviceSpecificComponent {
 public:
  base::Ref<Settings> Value;

  void Describe(base::Fields& fields) override;

 protected:
  void OnAwake() override { ApplyValue(); }
  void OnOrientationChanged(ZorScreenOrientation /*orientation*/) override { ApplyValue(); }

 private:
  void ApplyValue();
};

extern template class DeviceSpecificApplier<DeviceSpecificLayoutElementSettings>;
extern template class DeviceSpecificApplier<DeviceSpecificLayoutGroupSettings>;
extern template class DeviceSpecificApplier<DeviceSpecificRectTransform>;

/// Beside a `LayoutElement`.
class DeviceSpecificLayoutElementComponent : public DeviceSpecificApplier<DeviceSpecificLayoutElementSettings> {};
/// Beside a horizontal or vertical group.
class DeviceSpecificLayoutGroupComponent : public DeviceSpecificApplier<DeviceSpecificLayoutGroupSettings> {};
class DeviceSpecificRectTransformComponent : public DeviceSpecificApplier<DeviceSpecificRectTransform> {};

}  // namespace tessaly::ui
