#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "base/bytes.h"

namespace tessaly::engine {

/// A glyph's number in its face; 0 is the sign for a missing one.
using GlyphId = std::uint32_t;

/// A glyph's coverage, top row first. `left` and `top` lead from the pen to its top-left corner, y up.
struct GlyphBitmap {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  base::Bytes coverage;
};

/// An open font file. All lengths are shares of the font size.
class FontFace {
 public:
  /// Null when the bytes are not a whole scalable font.
  static std::unique_ptr<FontFace> Open(base::Bytes bytes);
  ~FontFace();

  /// Never the same for two faces, even after one is gone.
  std::uint32_t Id() const { return _id; }
  float Ascent() const { return _ascent; }
  /// Positive, though it reaches down.
  float Descent() const { return _descent; }
  float CapHeight() const { return _capHeight; }

  GlyphId GlyphOf(char32_t character) const;
  float Advance(GlyphId glyph) const;
  /// What to add to the advance of `left` when `right` follows it.
  float Kerning(char32_t left, char32_t right) const;
  /// Unhinted, so that shapes and spacing are the same at every size. Empty for a blank or damaged glyph.
  GlyphBitmap Rasterize(GlyphId glyph, int pixelSize) const;

 private:
  struct Handles;

  explicit FontFace(std::unique_ptr<Handles> handles);
  float MeasureKerning(char32_t left, char32_t right) const;

  std::unique_ptr<Handles> _handles;
  std::uint32_t _id;
  float _unit;
  float _ascent;
  float _descent;
  float _capHeight;
  mutable std::unordered_map<std::uint64_t, float> _kerning;
};

}  // namespace tessaly::engine
