#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_flow.h"

namespace tessaly::engine {

struct ArabicShaping {
  bool keepDiacritics = false;
  bool useHinduDigits = false;
  /// Gives each line in visual order, for text that is laid out left to right. Numbers and Latin words stay readable.
  bool reverse = true;
  /// How a reversed line runs as a whole. A line with no right-to-left letter keeps its order either way, unless it
  /// runs from the right and has no left-to-right letter either (digits and signs alone).
  LineDirection direction = LineDirection::RightToLeft;
};

/// Replaces Arabic letters by their contextual forms and ligatures. Lines keep their order, and placeholders such as
/// `{0}` and `{1:00}` stay intact.
std::string ShapeArabic(std::string_view text, ArabicShaping options);

}  // namespace tessaly::engine
