/*
 * Ties a control to its model and follows the element's availability through the virtual
 * `ShowLogic` and `HideLogic`.
 */
#include "ui/me_window/controls/me_window_control.h"

#include "engine/drawing/graphic.h"
#include "presentation/themes/theme_manager.h"

namespace tessaly::ui {

void MeWindowControl::Initialize(MeWindowElementModel& model) {
  // Set first, because `OnInitialize` reads the element through it.
  Model = &model;
  OnInitialize();
}

void MeWindowControl::SetShown(bool isShown) {
  GetNode().SetActive(isShown);
  _isShown = isShown;
}

void MeWindowControl::UpdateLayout() {
  // Only a change of availability gets past this line, so repeated layouts don't show the control
  // again.
  if (!Element().GetControlAvailabilityFunc || Model->IsAvailable() == _isShown) return;
  if (_isShown) return HideLogic();
  ShowLogic();
}

void MeWindowControl::SetColor(engine::Graphic& graphic, UiElementsThemeColorKey key) {
  if (const auto color = presentation::ThemeManager::GetColorStatic(key)) graphic.SetColor(*color);
}

}  // namespace tessaly::ui
