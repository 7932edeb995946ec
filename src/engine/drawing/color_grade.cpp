/*
 * Works out on the CPU what a graded material makes of a pixel. `Of` gathers the three grade
 * colours from a material, and `Apply` sends each channel through multiply, overlay and add in
 * turn.
 */
#include "engine/drawing/color_grade.h"

#include <algorithm>

#include "engine/drawing/material.h"

namespace tessaly::engine {
namespace {

float Mix(float from, float to, float share) {
  return from + (to - from) * share;
}

float Overlay(float base, float blend) {
  return base < 0.5f ? 2 * base * blend : 1 - 2 * (1 - base) * (1 - blend);
}

}  // namespace

ColorGrade ColorGrade::Of(const Material& material) {
  const auto colorOr = [&](std::string_view name, Color neutral) {
    return material.HasColor(name) ? material.GetColor(name) : neutral;
  };
  // `GetColor` answers white for an unset name, and opaque white would be a full overlay and a
  // full add.
  return {colorOr(kMultiplyColor, Color::Clear()), colorOr(kOverlayColor, Color::Clear()),
          colorOr(kAddColor, Color::Clear())};
}

Color ColorGrade::Apply(Color color) const {
  // The same steps as the fragment shader's, so that tests can say what a pixel should be.
  const auto channel = [&](float value, float multiplied, float overlaid, float added) {
    value = Mix(value, value * multiplied, multiply.a);
    // A value of 0.25 under an overlay of 1 at alpha 0.5 becomes 0.5 in `Overlay` and 0.375 after
    // the mix.
    value = Mix(value, Overlay(value, overlaid), overlay.a);
    return std::clamp(value + added * add.a, 0.0f, 1.0f);
  };
  return {channel(color.r, multiply.r, overlay.r, add.r), channel(color.g, multiply.g, overlay.g, add.g),
          channel(color.b, multiply.b, overlay.b, add.b), color.a};
}

}  // namespace tessaly::engine
