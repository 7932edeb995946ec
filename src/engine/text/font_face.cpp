/*
 * Opens a font file in both FreeType, which draws the glyphs, and HarfBuzz, which gives advances
 * and kerning. Both read the same bytes in place, so Handles owns the bytes together with the two
 * handles. Open checks the file and builds the handles before a FontFace exists, so the other
 * methods can rely on them. Measures are turned from font units into shares of the font size by
 * one factor.
 */
#include "engine/text/font_face.h"

#include <freetype/freetype.h>
#include <hb-ot.h>

#include <algorithm>
#include <atomic>

namespace tessaly::engine {
namespace {

constexpr float kUsualCapHeight = 0.7f;
/// No sound glyph is this many font sizes wide or high.
constexpr int kLargestGlyph = 6;

/// FreeType passes over tables that a cut-off file lacks, and would give a font with holes in it.
bool HasAllItsTables(base::ByteView file) {
  constexpr std::size_t kHeaderSize = 12;
  constexpr std::size_t kEntrySize = 16;
  const auto read = [file](std::size_t offset, std::size_t size) {
    std::uint64_t number = 0;
    // Numbers in the file have their highest byte first: 0x01 0x02 reads as 258.
    for (const std::uint8_t byte : file.subspan(offset, size)) number = number << 8 | byte;
    return number;
  };
  if (file.size() < kHeaderSize) return false;
  // The table count stands at byte 4; with 12 tables the directory ends at 12 + 12 * 16 = 204.
  const std::size_t end = kHeaderSize + read(4, 2) * kEntrySize;
  if (end > file.size()) return false;
  for (std::size_t entry = kHeaderSize; entry < end; entry += kEntrySize) {
    // Offset plus length of each table. Both are 32-bit values added in 64 bits, so the sum cannot
    // wrap round.
    if (read(entry + 8, 4) + read(entry + 12, 4) > file.size()) return false;
  }
  return true;
}

}  // namespace

/// Each face has a FreeType library of its own, so that it can be opened on any thread and outlive anything.
struct FontFace::Handles {
  base::Bytes bytes;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;

  ~Handles() {
    // Also runs when Open gives up halfway, with handles still null. Closing the library closes
    // its face too, and the bytes go only after this body, when nothing reads them any more.
    hb_font_destroy(font);
    FT_Done_FreeType(library);
  }
};

std::unique_ptr<FontFace> FontFace::Open(base::Bytes bytes) {
  if (!HasAllItsTables(bytes)) return nullptr;
  auto handles = std::make_unique<Handles>();
  handles->bytes = std::move(bytes);
  // The view is taken after the move, from the bytes' final owner, because neither library makes a
  // copy.
  const base::ByteView file = handles->bytes;
  if (FT_Init_FreeType(&handles->library) != 0) return nullptr;
  if (FT_New_Memory_Face(handles->library, file.data(), static_cast<FT_Long>(file.size()), 0, &handles->face) != 0) {
    return nullptr;
  }
  if (!FT_IS_SCALABLE(handles->face) || handles->face->units_per_EM == 0) return nullptr;

  hb_blob_t* blob = hb_blob_create(base::AsText(file).data(), static_cast<unsigned>(file.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  handles->font = hb_font_create(face);
  // The font holds its own reference to the face, and the face to the blob, so only the local
  // references end here.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return std::unique_ptr<FontFace>(new FontFace(std::move(handles)));
}

FontFace::FontFace(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {
  static std::atomic<std::uint32_t> lastId = 0;
  _id = ++lastId;
  // A HarfBuzz font without a set scale also counts in font units, so the factor fits both
  // libraries: at 2048 units per em, an advance of 1024 becomes 0.5.
  _unit = 1.0f / _handles->face->units_per_EM;
  _ascent = _handles->face->ascender * _unit;
  _descent = -_handles->face->descender * _unit;
  hb_position_t capHeight = 0;
  hb_ot_metrics_get_position(_handles->font, HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
  _capHeight = capHeight > 0 ? capHeight * _unit : kUsualCapHeight;
}

FontFace::~FontFace() = default;

GlyphId FontFace::GlyphOf(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_handles->font, character, &glyph) ? glyph : 0;
}

float FontFace::Advance(GlyphId glyph) const {
  return hb_font_get_glyph_h_advance(_handles->font, glyph) * _unit;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
  // The left character fills the upper half of the key, so "AV" and "VA" are kept apart. This
  // writes to the cache despite being const, so calls on one face must not overlap.
  const auto [entry, isNew] = _kerning.try_emplace(std::uint64_t{left} << 32 | right);
  if (isNew) entry->second = MeasureKerning(left, right);
  return entry->second;
}

float FontFace::MeasureKerning(char32_t left, char32_t right) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), &hb_buffer_destroy);
  const hb_codepoint_t pair[] = {left, right};
  hb_buffer_add_codepoints(buffer.get(), pair, 2, 0, 2);
  hb_buffer_guess_segment_properties(buffer.get());
  // Right-to-left letters may arrive in either order, so a pair says nothing about which one is on the left.
  if (hb_buffer_get_direction(buffer.get()) != HB_DIRECTION_LTR) return 0;
  hb_shape(_handles->font, buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  // After a ligature or another replacement, the difference in advance would no longer be kerning
  // alone.
  const bool wasSubstituted = count != 2 || glyphs[0].codepoint != GlyphOf(left);
  if (wasSubstituted) return 0;
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  // Kerning shows as a changed advance of the first glyph: 0.55 when shaped against 0.6 alone
  // gives -0.05.
  return positions[0].x_advance * _unit - Advance(glyphs[0].codepoint);
}

GlyphBitmap FontFace::Rasterize(GlyphId glyph, int pixelSize) const {
  FT_Face face = _handles->face;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return {};
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  const FT_Bitmap& source = face->glyph->bitmap;
  // Checked before rendering, so that a broken outline does not ask for a huge bitmap. At 64
  // pixels the limit is 384.
  if (std::max(source.width, source.rows) > static_cast<unsigned>(pixelSize * kLargestGlyph)) return {};
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

  GlyphBitmap bitmap{face->glyph->bitmap_left, face->glyph->bitmap_top, static_cast<int>(source.width),
                     static_cast<int>(source.rows)};
  for (int row = 0; row < bitmap.height; ++row) {
    // Rows lie `pitch` bytes apart, which may be more than the width, so each is copied by itself.
    const std::uint8_t* pixels = source.buffer + row * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + bitmap.width);
  }
  return bitmap;
}

}  // namespace tessaly::engine
