#pragma once

#include <string_view>

namespace tessaly::engine {
class TextGraphic;
}

namespace tessaly::presentation {

class ArabicTaggedString;

/// Shaped Arabic is in visual order, so wrapping puts the end of a paragraph on its first line. These break the text
/// at the label's present width and put each paragraph's lines back into reading order. They answer whether the label
/// was rewritten; what they wrote must not be fixed a second time.
struct TextLabelExt {
  /// For shaped text without tags; an empty `text` means the label's own. Does nothing unless `isFixArabic`.
  static bool FixArabicLines(engine::TextGraphic& textField, bool isFixArabic, std::string_view text = {});
  /// Without `taggedString`, the label's own text is taken, which must not be shaped yet.
  static bool FixArabicLinesTagged(engine::TextGraphic& textField, const ArabicTaggedString* taggedString = nullptr);
};

}  // namespace tessaly::presentation
