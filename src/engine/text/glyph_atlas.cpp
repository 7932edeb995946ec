#include "engine/text/glyph_atlas.h"

#include <array>

#include "engine/drawing/texture.h"
#include "engine/scene/time.h"

namespace tessaly::engine {
namespace {

/// A match's text takes under 300 rows of a page, and each page is copied whole by the driver: a page of 1 MiB leaves
/// less of one empty. Sixteen of them are the most the atlas holds before it starts anew.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 512;
constexpr std::size_t kMaxPages = 16;
constexpr int kShelfStep = 8;
/// Blank pixels around a glyph. Its quad covers one of them, so that edges fade out instead of being cut.
constexpr int kPadding = 2;

constexpr std::array kRasterSizes = {8, 11, 16, 22, 30, 42, 58, 80, 112, 156, 218, 304};
constexpr float kLeastOversampling = 1.5f;

}  // namespace

int GlyphAtlas::RasterSize(float pixelSize) {
  for (const int size : kRasterSizes) {
    if (size >= pixelSize * kLeastOversampling) return size;
  }
  return kRasterSizes.back();
}

const GlyphAtlas::Entry& GlyphAtlas::Get(const FontFace& face, GlyphId glyph, int rasterSize) {
  const std::uint64_t key = std::uint64_t{face.Id()} << 32 | glyph << 16 | static_cast<std::uint32_t>(rasterSize);
  const auto [entry, isNew] = _entries.try_emplace(key);
  if (isNew) entry->second = Store(face.Rasterize(glyph, rasterSize), rasterSize);
  return entry->second;
}

int GlyphAtlas::Generation() {
  const bool isNewFrame = std::exchange(_checkedFrame, Time::FrameCount()) != Time::FrameCount();
  if (isNewFrame && _pages.size() > kMaxPages) {
    for (const auto& page : _pages) Destroy(page);
    _pages.clear();
    _shelves.clear();
    _entries.clear();
    ++_generation;
  }
  return _generation;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap, int rasterSize) {
  if (bitmap.coverage.empty()) return {};
  Shelf& shelf = ShelfFor(bitmap.width + 2 * kPadding, bitmap.height + 2 * kPadding);
  const int column = shelf.used + kPadding;
  const int row = shelf.top + kPadding;
  shelf.used += bitmap.width + 2 * kPadding;
  shelf.page->WriteBlock(column, row, bitmap.width, bitmap.height, bitmap.coverage);

  const auto withMargin = [&bitmap](int left, int top, float unitX, float unitY) {
    return Rect{(left - 1) / unitX, (top - bitmap.height - 1) / unitY, (bitmap.width + 2) / unitX,
                (bitmap.height + 2) / unitY};
  };
  return {shelf.page, withMargin(bitmap.left, bitmap.top, rasterSize, rasterSize),
          withMargin(column, kPageHeight - row, kPageWidth, kPageHeight)};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : _shelves) {
    if (shelf.height == shelfHeight && shelf.used + width <= kPageWidth) return shelf;
  }
  int top = _shelves.empty() ? kPageHeight : _shelves.back().top + _shelves.back().height;
  if (top + shelfHeight > kPageHeight) {
    _pages.push_back(CreateAsset<Texture>(kPageWidth, kPageHeight, TextureFormat::Alpha8));
    top = 0;
  }
  return _shelves.emplace_back(Shelf{_pages.back(), top, shelfHeight});
}

}  // namespace tessaly::engine
