/*
 * Reads a window's settings from its template, applies its safe area and switches its pointer
 * input.
 */
#include "ui/windows/window_settings.h"

#include "engine/canvas/raycaster.h"
#include "engine/scene/node.h"

namespace tessaly::ui {

void WindowSettings::Describe(base::Fields& fields) {
  fields.Optional("isStatusBar", isStatusBar);
  fields.Optional("statusBarStyle", statusBarStyle);
  fields.Optional("isOneOff", isOneOff);
  fields.Optional("multiTouch", multiTouch);
  fields.Optional("safeArea", safeArea);
}

void WindowSettings::ApplySafeAreaOnce() const {
  // Repeated calls change nothing once the area is applied, and a window without one is skipped.
  if (safeArea && !safeArea->IsApplied()) safeArea->Apply();
}

void SetTakesInput(const engine::Node& window, bool takesInput) {
  if (const auto raycaster = window.GetComponent<engine::Raycaster>()) raycaster->SetEnabled(takesInput);
}

}  // namespace tessaly::ui
