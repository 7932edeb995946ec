/*
 * Mirrors an alignment by arithmetic on its enum value, so it depends on the order of the
 * enumerators.
 */
#include "presentation/arabic/arabic_text_helper.h"

namespace tessaly::presentation {

using engine::TextAlignment;

TextAlignment ArabicTextHelper::InvertHorizontalTextAlignment(TextAlignment alignment) {
  if (alignment > TextAlignment::CaplineRight) return alignment;
  // The alignments come in rows of left, centre and right.
  const int column = static_cast<int>(alignment) % 3;
  const int rowStart = static_cast<int>(alignment) - column;
  // Value 5 has column 2 and row start 3, so it becomes 3; a centre value such as 4 maps to
  // itself.
  return static_cast<TextAlignment>(rowStart + 2 - column);
}

TextAlignment ArabicTextHelper::InvertHorizontalTextAnchor(TextAlignment anchor) {
  return anchor > TextAlignment::BottomRight ? anchor : InvertHorizontalTextAlignment(anchor);
}

}  // namespace tessaly::presentation
