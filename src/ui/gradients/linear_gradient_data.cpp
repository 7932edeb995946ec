/*
 * Loads both kinds of gradient data, and looks the themed colours up on each call of `Points`, so
 * a later read can give other colours once the theme has changed.
 */
#include "ui/gradients/linear_gradient_data.h"

#include "presentation/themes/theme_manager.h"

namespace tessaly::ui {

void ZorLinearGradientData::Describe(base::Fields& fields) {
  fields.Optional("angle", _angle);
  fields.Required("points", _points);
}

void ZorThemedLinearGradientData::Describe(base::Fields& fields) {
  fields.Optional("angle", _angle);
  fields.Required("points", _points);
}

GradientPoints ZorThemedLinearGradientData::Points() const {
  GradientPoints resolved;
  for (const auto& [position, key] : _points) {
    const auto color = presentation::ThemeManager::GetColorStatic(key);
    // A missed key still adds a point, keeping the count.
    resolved.push_back(color ? ZorGradientPoint{position, *color} : ZorGradientPoint());
  }
  return resolved;
}

}  // namespace tessaly::ui
