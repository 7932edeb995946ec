#pragma once

#include "engine/text/text_style.h"

namespace tessaly::presentation {

struct ArabicTextHelper {
  /// Swaps left and right.
  static engine::TextAlignment InvertHorizontalTextAlignment(engine::TextAlignment alignment);
  /// The same for the nine anchors of a plain text; any other value stays.
  static engine::TextAlignment InvertHorizontalTextAnchor(engine::TextAlignment anchor);
};

}  // namespace tessaly::presentation
