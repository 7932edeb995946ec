/*
 * Works out how wide a popup may be inside its parent, and applies that width.
 */
#include "ui/design/popup_width.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace tessaly::ui {

float FitPopupWidth(float maxWidth, float parentWidth, float minIndent) {
  // With a maximum of 400 and an indent of 20, a parent of 360 gives 320. The inner `max` keeps
  // the upper bound from dropping below 0, which `std::clamp` does not allow.
  return std::clamp(parentWidth - 2 * minIndent, 0.0f, std::max(maxWidth, 0.0f));
}

float ConfigurePopupWidth(engine::Node& popup, const engine::Node* parent, float maxWidth, float minIndent) {
  if (!parent) return maxWidth;
  const float width = FitPopupWidth(maxWidth, parent->Size().x, minIndent);
  popup.SetSize(engine::Axis::Horizontal, width);
  return width;
}

}  // namespace tessaly::ui
