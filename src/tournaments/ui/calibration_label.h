#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace tessaly::tournaments {

/// How the calibration screen's description is written.
struct CalibrationLabelStyle {
  /// The colour of the run between "<c_desc_h>" and "</c_desc_h>" (the theme's "tn_title").
  engine::Color highlight;
  /// The alpha of the rest (the theme's "tn_description").
  float descriptionAlpha = 1;
  /// Whether the translation reads from the right.
  bool rightToLeft = false;
  /// Shapes each part for display once it is filled; none leaves the parts as they are.
  std::function<std::string(std::string_view)> shaper;
};

/// The description for `count` games left from its translation, with rich-text tags of its own: any other tag that the
/// translation writes is taken out, not obeyed. Left to right the marked run takes the highlight and the rest keeps
/// the alpha; right to left the part before the markers and the marked run go on two lines, and what follows the
/// markers is dropped. "{0}" is filled unless one game is left, and then each part is shaped apart.
std::string CalibrationLabelText(std::string_view written, int count, const CalibrationLabelStyle& style);

}  // namespace tessaly::tournaments
