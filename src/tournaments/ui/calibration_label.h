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
  /// Set in a right-to-left language: shapes a part for display, leaving "{0}" intact.
  std::function<std::string(std::string_view)> rightToLeftShaper;
};

/// The description for `count` games left from its translation, with rich-text tags of its own: any other tag that the
/// translation writes is taken out, not obeyed. Left to right the marked run
/// takes the highlight and the rest keeps the alpha; right to left the part before the markers and the marked run are
/// shaped apart, on two lines, and what follows the markers is dropped. "{0}" is filled unless one game is left.
std::string CalibrationLabelText(std::string_view written, int count, const CalibrationLabelStyle& style);

}  // namespace tessaly::tournaments
