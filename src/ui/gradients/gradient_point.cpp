/*
 * Names the data fields of gradient points, compares points by position and turns themed points
 * into plain ones.
 */
#include "ui/gradients/gradient_point.h"

#include "presentation/themes/theme_manager.h"

namespace tessaly::ui {

void ZorGradientPoint::Describe(base::Fields& fields) {
  fields.Required("position", Position);
  fields.Required("color", Color);
}

int ZorGradientPoint::Compare(const ZorGradientPoint& a, const ZorGradientPoint& b) {
  // For 0.7 and 0.2 this is 1 - 0 = 1, the other way round 0 - 1 = -1, and for equal positions 0.
  return (a.Position > b.Position) - (a.Position < b.Position);
}

void ZorThemedGradientPoint::Describe(base::Fields& fields) {
  fields.Required("position", Position);
  fields.Key("colorKey", ColorKey, presentation::ThemedKeyType::kColor);
}

GradientPoints ResolveColors(const ThemedGradientPoints& points) {
  GradientPoints resolved;
  // Gives one result per point, in the same order.
  for (const auto& [position, key] : points) resolved.push_back({position, presentation::ThemeManager::ColorOf(key)});
  return resolved;
}

}  // namespace tessaly::ui
