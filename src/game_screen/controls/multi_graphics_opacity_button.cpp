/*
 * Passes a colour fade on from the target graphic to a list of other graphics.
 */
#include "game_screen/controls/multi_graphics_opacity_button.h"

namespace tessaly::game_screen {

void MultiGraphicsOpacityButton::Describe(base::Fields& fields) {
  EmptyGraphic::Describe(fields);
  fields.Optional("graphics", _graphics);
}

void MultiGraphicsOpacityButton::CrossFadeColor(engine::Color targetColor, float duration, bool ignoreTimeScale,
                                                bool useAlpha) {
  EmptyGraphic::CrossFadeColor(targetColor, duration, ignoreTimeScale, useAlpha);
  for (const base::Ref<engine::Graphic>& graphic : _graphics) {
    // Only the alpha is handed on, so graphics of different colours keep them. An empty entry is
    // skipped.
    if (graphic) graphic->CrossFadeAlpha(targetColor.a, duration, ignoreTimeScale);
  }
}

}  // namespace tessaly::game_screen
