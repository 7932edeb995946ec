/*
 * Tints the icon by the button's state and picks its sprite by the mode. The two are independent:
 * a change of mode leaves the tint alone, and `SetEnabled` leaves the sprite alone.
 */
#include "game_screen/controls/shuffle_button.h"

#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"

namespace tessaly::game_screen {

void ShuffleButton::Describe(base::Fields& fields) {
  EnableDisableButton::Describe(fields);
  fields.Required("icon", _icon);
  fields.Required("shuffleSprite", _shuffleSprite);
  fields.Required("recallSprite", _recallSprite);
}

void ShuffleButton::SetEnabled(bool isEnabled) {
  EnableDisableButton::SetEnabled(isEnabled);
  _icon->SetColor(isEnabled ? ActiveColorBlue : DisabledColorBlue);
}

void ShuffleButton::SetMode(ShuffleButtonMode mode) {
  _shuffleButtonMode = mode;
  _icon->SetSprite(mode == ShuffleButtonMode::Recall ? _recallSprite : _shuffleSprite);
}

}  // namespace tessaly::game_screen
