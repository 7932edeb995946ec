#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/text/font_stack.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace tessaly::engine {

/// One character, measured and then placed.
struct TextGlyph {
  /// Null for what draws no glyph: blanks, controls and sprites.
  const FontFace* face = nullptr;
  GlyphId id = 0;
  std::size_t span = 0;
  float size = 0;
  /// The room before it, its own width, and the room after it if another character follows on the line.
  float indent = 0;
  float advance = 0;
  float gap = 0;
  /// Its left edge, from the left of the box.
  float x = 0;
  bool isBlank = false;
  bool runsLeftward = false;
};

/// A text set in a box.
struct TextLayout {
  FontStack fonts;
  /// One for each character, up to where the text is cut off.
  std::vector<TextGlyph> glyphs;
  /// Never empty: an empty text has one line for the caret.
  std::vector<TextLine> lines;
  float fontSize = 0;
  /// Of the whole text, even when it is cut off.
  Vec2 size;
  bool splitsWord = false;
  bool isTruncated = false;
};

/// Either side of `box` may be infinite. Text is not wrapped in a box without width.
TextLayout LayOutText(const StyledText& text, const TextStyle& style, Vec2 box);

/// As above, at the largest size from `minSize` up to the style's at which the text fits.
TextLayout LayOutTextToFit(const StyledText& text, TextStyle style, Vec2 box, float minSize);

}  // namespace tessaly::engine
