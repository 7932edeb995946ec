/*
 * Passes the on or off state to the wrapped button as its interactable flag; subclasses extend the
 * same call to recolour their graphics.
 */
#include "game_screen/controls/enable_disable_button.h"

#include "ui/buttons/zor_button.h"

namespace tessaly::game_screen {

void EnableDisableButton::Describe(base::Fields& fields) {
  fields.Required("zorButton", _zorButton);
  fields.Optional("enabledByDefault", _enabledByDefault);
}

void EnableDisableButton::SetEnabled(bool isEnabled) {
  _zorButton->Button().SetInteractable(isEnabled);
}

}  // namespace tessaly::game_screen
