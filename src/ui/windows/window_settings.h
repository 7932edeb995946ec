#pragma once

#include "base/fields.h"
#include "ui/screen/safe_area.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::ui {

/// The fields that every window's template can set on its controller or view.
struct WindowSettings {
  bool isStatusBar = true;
  core::StatusBarStyle statusBarStyle = core::StatusBarStyle::Default;
  bool isOneOff = false;
  ZorUiMultiTouch multiTouch = ZorUiMultiTouch::Ignore;
  base::Ref<SafeAreaBase> safeArea;

  void Describe(base::Fields& fields);
  void ApplySafeAreaOnce() const;
};

/// Lets the pointer reach the window, or not, through the raycaster on its root.
void SetTakesInput(const engine::Node& window, bool takesInput);

}  // namespace tessaly::ui
