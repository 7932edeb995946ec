#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/ref.h"
#include "engine/math/rect.h"
#include "engine/text/font_face.h"

namespace tessaly::engine {

class Texture;

/// The textures that all text is drawn from, filled as glyphs are asked for. Reached as `System<GlyphAtlas>()`.
class GlyphAtlas {
 public:
  struct Entry {
    /// Empty for a blank glyph.
    base::Ref<Texture> texture;
    /// Around the pen, in shares of the font size.
    Rect bounds;
    Rect uv;
  };

  /// The size at which to rasterise text that shows `pixelSize` pixels high: about twice that, so that filtering keeps
  /// it sharp wherever it lies on the pixel grid. Sizes come from a short ladder, which an animated scale soon knows.
  static int RasterSize(float pixelSize);

  const Entry& Get(const FontFace& face, GlyphId glyph, int rasterSize);

  /// Entries hold for as long as this stays the same. An atlas that has grown too large starts anew, but only at a
  /// frame's first call, when nothing has been drawn from it yet.
  int Generation();

  std::size_t GlyphCount() const { return _entries.size(); }

 private:
  /// A row of glyphs of about one height.
  struct Shelf {
    base::Ref<Texture> page;
    int top = 0;
    int height = 0;
    int used = 0;
  };

  Entry Store(const GlyphBitmap& bitmap, int rasterSize);
  Shelf& ShelfFor(int width, int height);

  std::unordered_map<std::uint64_t, Entry> _entries;
  std::vector<base::Ref<Texture>> _pages;
  std::vector<Shelf> _shelves;
  int _generation = 0;
  std::int64_t _checkedFrame = -1;
};

}  // namespace tessaly::engine
