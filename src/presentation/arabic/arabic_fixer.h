#pragma once

#include <string>
#include <string_view>

namespace tessaly::presentation {

/// Makes Arabic text ready for a label, which neither joins nor reorders letters.
struct ArabicFixer {
  /// `showTashkeel` keeps the diacritics. Without `needReverse` the text stays in logical order, for a label that is
  /// itself set to right-to-left. With `preserveTags` each run keeps its tags, drops diacritics and keeps its digits.
  static std::string Fix(std::string_view text, bool showTashkeel = false, bool useHinduNumbers = true,
                         bool needReverse = true, bool preserveTags = false);
};

}  // namespace tessaly::presentation
