#pragma once

#include "engine/text/text_graphic.h"

namespace tessaly::engine {

/// Text without kerning, in which every character is a whole number of units wide, so that widths simply add up.
class PlainText : public TextGraphic {
 public:
  PlainText() : TextGraphic(/*hasWholeAdvances=*/true) {}

  /// How far one character moves the pen, in the present font, size and weight.
  int Advance(char32_t character) const;
};

}  // namespace tessaly::engine
