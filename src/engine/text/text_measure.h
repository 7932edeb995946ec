#pragma once

#include "engine/text/text_layout.h"

namespace tessaly::engine {

/// The height of an inline sprite, as a share of the font size.
inline constexpr float kInlineSpriteHeight = 0.9f;

/// The sprite that a span shows; null when there is none.
const Sprite* SpriteOf(const SpanStyle& span, const TextStyle& style);

/// One character by itself, without kerning.
TextGlyph MeasureCharacter(char32_t character, const SpanStyle& span, const TextStyle& style, const FontStack& fonts);

/// Every character with its spacing and kerning, not yet placed.
std::vector<TextGlyph> MeasureText(const StyledText& text, const TextStyle& style, const FontStack& fonts);

}  // namespace tessaly::engine
