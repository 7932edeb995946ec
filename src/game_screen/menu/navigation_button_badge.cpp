/*
 * Shows a positive count on the badge; for zero or less it hides the node and empties the text.
 */
#include "game_screen/menu/navigation_button_badge.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace tessaly::game_screen {

void NavigationButtonBadge::Describe(base::Fields& fields) {
  fields.Required("text", _text);
}

void NavigationButtonBadge::SetCount(int count) {
  GetNode().SetActive(count > 0);
  _text->SetText(count > 0 ? std::to_string(count) : "");
}

}  // namespace tessaly::game_screen
