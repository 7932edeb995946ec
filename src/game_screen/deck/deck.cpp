/*
 * Measures and sets the tray's side insets; the margin is read back from the container's own left
 * offset.
 */
#include "game_screen/deck/deck.h"

#include "game_screen/window/side_inset.h"

namespace tessaly::game_screen {

void Deck::Describe(base::Fields& fields) {
  fields.Required("container", _container);
}

float Deck::SideMargin() const {
  return std::abs(_container->OffsetMin().x);
}

void Deck::SetOffset(float offset) {
  SetSideInset(*_container, offset);
}

}  // namespace tessaly::game_screen
