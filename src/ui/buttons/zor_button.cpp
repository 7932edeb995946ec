#include "ui/buttons/zor_button.h"

#include "engine/scene/node.h"

namespace tessaly::ui {

engine::Button& ZorButton::Button() {
  return *FindButton();
}

const base::Ref<engine::Button>& ZorButton::FindButton() {
  // A window may unsubscribe while it is being destroyed, when the button is dead but can still be followed.
  if (!_button) {
    if (const auto found = GetNode().GetComponent<engine::Button>()) _button = found;
  }
  return _button;
}

}  // namespace tessaly::ui
