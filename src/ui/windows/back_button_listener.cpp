/*
 * Turns a back press, found by polling the input system, into a `BackClick` call.
 */
#include "ui/windows/back_button_listener.h"

#include "engine/input/input.h"
#include "engine/scene/application.h"

namespace tessaly::ui {

void DefaultBackButtonListener::Update() {
  if (engine::System<engine::Input>().WasBackPressed()) base::Invoke(BackClick);
}

}  // namespace tessaly::ui
