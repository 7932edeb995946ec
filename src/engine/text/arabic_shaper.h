#pragma once

#include <string>
#include <string_view>

namespace tessaly::engine {

struct ArabicShaping {
  bool keepDiacritics = false;
  bool useHinduDigits = false;
  /// Gives each line in visual order, for text that is laid out left to right. Numbers and Latin words stay readable.
  bool reverse = true;
};

/// Replaces Arabic letters by their contextual forms and ligatures. Lines keep their order, and placeholders such as
/// `{0}` and `{1:00}` stay intact.
std::string ShapeArabic(std::string_view text, ArabicShaping options);

}  // namespace tessaly::engine
