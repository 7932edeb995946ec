/*
 * Turns a styled text into glyphs that know their font face, their width and the room around them,
 * but not yet their place. MeasureText walks characters and spans side by side and has
 * MeasureCharacter size each character alone. It then adds what depends on position in the text:
 * the indent of a span and the kerning between neighbours. Sizes and spacing scale with the font
 * size that the span settles on.
 */
#include "engine/text/text_measure.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "engine/drawing/sprite.h"

namespace tessaly::engine {
namespace {

constexpr float kSpacesPerTab = 4;

// A tab is the one control let through, because it is measured as four spaces. A line feed or a
// zero-width joiner ends up with no advance.
bool TakesNoRoom(char32_t character) {
  if (character < 0x7F) return character < ' ' && character != '\t';
  const auto code = static_cast<UChar32>(character);
  return u_iscntrl(code) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

}  // namespace

const Sprite* SpriteOf(const SpanStyle& span, const TextStyle& style) {
  const bool isListed = span.sprite && *span.sprite >= 0 && *span.sprite < std::ssize(style.sprites);
  return isListed ? style.sprites[*span.sprite].Get() : nullptr;
}

TextGlyph MeasureCharacter(char32_t character, const SpanStyle& span, const TextStyle& style, const FontStack& fonts) {
  TextGlyph glyph;
  glyph.size = std::max(0.0f, span.size.At(style.size));
  glyph.isBlank = u_isWhitespace(static_cast<UChar32>(character));
  // A sprite span never falls back to the font: with an unlisted sprite its advance stays 0. A 64
  // by 32 sprite at size 20 gets 20 * 0.9 * 64 / 32 = 36.
  if (span.sprite) {
    const Sprite* sprite = SpriteOf(span, style);
    if (sprite && sprite->Region().height > 0) {
      glyph.advance = glyph.size * kInlineSpriteHeight * sprite->Region().width / sprite->Region().height;
    }
  } else if (!fonts.IsEmpty() && !TakesNoRoom(character)) {
    const bool isTab = character == '\t';
    const auto [face, id] = fonts.Find(isTab ? U' ' : character, style.isBold || span.isBold);
    glyph.face = glyph.isBlank ? nullptr : face;
    glyph.id = id;
    glyph.advance = face->Advance(id) * glyph.size * (isTab ? kSpacesPerTab : 1);
  }
  if (style.hasWholeAdvances) glyph.advance = std::round(glyph.advance);
  // Spacing is added after the rounding, so it may be fractional, and characters without width get
  // none.
  if (glyph.advance > 0) glyph.gap = style.characterSpacing / 100 * glyph.size + span.spacing.At(glyph.size);
  return glyph;
}

std::vector<TextGlyph> MeasureText(const StyledText& text, const TextStyle& style, const FontStack& fonts) {
  const bool kerns = !style.hasWholeAdvances && !style.isRightToLeft;
  std::vector<TextGlyph> glyphs;
  glyphs.reserve(text.characters.size());
  std::size_t span = 0;
  for (std::size_t index = 0; index < text.characters.size(); ++index) {
    while (span + 1 < text.spans.size() && text.spans[span + 1].start <= index) ++span;
    const auto& [start, spanStyle] = text.spans[span];
    TextGlyph glyph = MeasureCharacter(text.characters[index], spanStyle, style, fonts);
    glyph.span = span;
    if (index == start) glyph.indent = spanStyle.indent.At(glyph.size);
    // Kerning goes into the previous glyph's gap, which counts only if another character follows
    // on the line, so a line break between the two drops it.
    if (kerns && glyph.face && index > 0 && glyphs.back().face == glyph.face) {
      glyphs.back().gap += glyph.face->Kerning(text.characters[index - 1], text.characters[index]) * glyph.size;
    }
    glyphs.push_back(glyph);
  }
  return glyphs;
}

}  // namespace tessaly::engine
