#pragma once

#include <optional>

#include "base/ref.h"
#include "engine/scene/component.h"
#include "ui/screen/device_specific_component.h"

namespace tessaly::engine {
class LayoutElement;
class Node;
}  // namespace tessaly::engine
namespace tessaly::ui {
class DeviceSpecificFloat;
class DeviceSpecificLayoutElementSettings;
}  // namespace tessaly::ui

// The parts of a result screen's layout that change with the hosted widgets.
namespace tessaly::daily_challenge {

/// A gap whose height on tablets is a share of the safe area's, so that the result sits lower on a tall screen. On
/// phones, and on tablets without widgets unless `useDynamicForNoWidgetsLayout` is set, the height stays as it is.
class DailyChallengeWinScreenDynamicEmptySpace final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void Init(bool hasWidgets) { _hasWidgets = hasWidgets; }
  void SetHasWidgets(bool hasWidgets) { _hasWidgets = hasWidgets; }
  bool HasWidgets() const { return _hasWidgets; }
  void UpdateHeight();

  /// The rule: the new preferred height, or none when the height stays.
  static std::optional<float> DynamicHeight(bool isTablet, bool hasWidgets, bool useDynamicForNoWidgetsLayout,
                                            float safeAreaHeight, float share);

 private:
  base::Ref<engine::LayoutElement> _layoutElement;
  base::Ref<ui::DeviceSpecificFloat> _value;
  base::Ref<engine::Node> _safeArea;
  bool _useDynamicForNoWidgetsLayout = false;
  bool _hasWidgets = false;
};

/// Sizes the layout element of its node with one of two settings, for a screen with widgets and one without, when it
/// is created, when the screen says which applies, and after every turn of the device.
class DailyChallengeWinScreenWidgetsDependentLayoutElement final : public ui::DeviceSpecificComponent {
 public:
  void Describe(base::Fields& fields) override;
  void SetHasWidgets(bool hasWidgets);
  bool HasWidgets() const { return _hasWidgets; }

 protected:
  void OnAwake() override { UpdateLayout(); }
  void OnOrientationChanged(ui::ZorScreenOrientation /*orientation*/) override { UpdateLayout(); }

 private:
  void UpdateLayout();

  base::Ref<ui::DeviceSpecificLayoutElementSettings> _withWidgets;
  base::Ref<ui::DeviceSpecificLayoutElementSettings> _withoutWidgets;
  base::Ref<engine::LayoutElement> _layoutElement;
  bool _hasWidgets = false;
};

}  // namespace tessaly::daily_challenge
