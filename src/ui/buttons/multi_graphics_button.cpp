/*
 * Repeats a colour cross-fade on two lists of graphics as well as on itself, passing the second
 * list's alpha through Flipped.
 */
#include "ui/buttons/multi_graphics_button.h"

namespace tessaly::ui {
namespace {

// Swaps only the two ends: 0 becomes 1 and 0.995 becomes 0, while 0.5 stays 0.5.
float Flipped(float alpha) {
  if (alpha == 0) return 1;
  return std::abs(alpha - 1) < 0.01f ? 0 : alpha;
}

}  // namespace

void MultiGraphicsButton::Describe(base::Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("graphics", _graphics);
  fields.Optional("flippedAlphaGraphics", _flippedAlphaGraphics);
}

void MultiGraphicsButton::CrossFadeColor(engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  Graphic::CrossFadeColor(target, duration, ignoreTimeScale, useAlpha);
  for (const auto& graphic : _graphics) {
    if (graphic) graphic->CrossFadeColor(target, duration, ignoreTimeScale, useAlpha);
  }
  for (const auto& graphic : _flippedAlphaGraphics) {
    if (graphic) graphic->CrossFadeColor(target.WithAlpha(Flipped(target.a)), duration, ignoreTimeScale, useAlpha);
  }
}

}  // namespace tessaly::ui
