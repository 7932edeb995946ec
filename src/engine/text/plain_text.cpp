/*
 * Measures one character by itself in the largest style and rounds its advance to a whole unit.
 */
#include "engine/text/plain_text.h"

#include "engine/math/scalar.h"
#include "engine/text/text_measure.h"

namespace tessaly::engine {

int PlainText::Advance(char32_t character) const {
  const TextStyle style = LargestStyle();
  return RoundToInt(MeasureCharacter(character, {}, style, FontStack(style.font)).advance);
}

}  // namespace tessaly::engine
