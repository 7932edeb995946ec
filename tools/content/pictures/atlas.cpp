/*
 * Lays rendered drawings out on texture pages and makes the PNG of a page. PackAtlas goes by the
 * drawings' pixel sizes, so they must be rendered first; AtlasPage::Png later pastes them at the
 * slots it chose. Slots point at the caller's drawings, which must outlive the pages.
 */
#include "content/pictures/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "content/project/cache.h"
#include "engine/drawing/picture.h"

namespace tessaly::content {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestShared = 512;
/// Copies of a drawing's edge surround it, so that filtering never reaches a neighbour, down to a quarter of the size.
constexpr int kMargin = 4;

/// A multiple of the margin, so that the smaller mip levels keep the cells apart too.
int CellSide(int pixels) {
  // Rounds the size plus two margins up: 100 pixels take a cell of 108, and 101 take one of 112.
  return (pixels + 3 * kMargin - 1) / kMargin * kMargin;
}

void PasteWithMargin(engine::Picture& page, const AtlasPage::Slot& slot) {
  const engine::Picture picture = engine::Picture::Decode(base::AsBytes(slot.drawing->png)).value();
  const auto pixel = [](auto& of, int column, int row) { return &of.rgba[4 * (row * of.width + column)]; };
  // What the cell's rounding adds goes below and to the right: 101 pixels get a margin of 4 before
  // them and 7 after.
  for (int row = -kMargin; row < CellSide(picture.height) - kMargin; ++row) {
    const std::uint8_t* from = pixel(picture, 0, std::clamp(row, 0, picture.height - 1));
    std::uint8_t* to = pixel(page, slot.column, slot.row + row);
    std::memcpy(to, from, 4 * picture.width);
    for (int column = -kMargin; column < 0; ++column) std::memcpy(to + 4 * column, from, 4);
    for (int column = picture.width; column < CellSide(picture.width) - kMargin; ++column) {
      std::memcpy(to + 4 * column, from + 4 * (picture.width - 1), 4);
    }
  }
}

}  // namespace

std::string AtlasPage::Png(Cache& cache) const {
  // Column 0 marks a page of a drawing's own size, since slots on a shared page start at kMargin.
  if (slots.front().column == 0) return slots.front().drawing->png;

  // The page's size is left out, as it follows from the drawings and their places. Raise the 1
  // when the pasting changes, or old pages come back from the cache.
  std::string inputs = "atlas 1";
  for (const Slot& slot : slots)
    inputs += fmt::format(" {} {} {}", Fingerprint(slot.drawing->png), slot.column, slot.row);
  return cache.Get(inputs, [&] {
    engine::Picture page{width, height, base::Bytes(std::size_t{4} * width * height)};
    for (const Slot& slot : slots) PasteWithMargin(page, slot);
    return std::string(base::AsText(page.EncodePng()));
  });
}

std::vector<AtlasPage> PackAtlas(std::vector<const Drawing*> drawings) {
  // Shelves, filled from the tallest drawing down.
  std::ranges::stable_sort(drawings, std::greater(), &Drawing::height);
  std::vector<AtlasPage> pages;
  AtlasPage shared;
  int shelfTop = 0;
  int shelfEnd = 0;
  for (const Drawing* drawing : drawings) {
    if (drawings.size() == 1 || !drawing->mayShareTexture ||
        std::max(drawing->width, drawing->height) > kLargestShared) {
      pages.push_back({drawing->width, drawing->height, {{drawing, 0, 0}}});
      continue;
    }
    if (shelfEnd + CellSide(drawing->width) > kPageSide) {
      shelfTop = shared.height;
      shelfEnd = 0;
    }
    // Can only hold for a shelf just begun, with shelfEnd at 0: later drawings on a shelf are no
    // taller than its first, which fitted.
    if (shelfTop + CellSide(drawing->height) > kPageSide) {
      pages.push_back(std::exchange(shared, {}));
      shelfTop = 0;
    }
    shared.slots.push_back({drawing, shelfEnd + kMargin, shelfTop + kMargin});
    shelfEnd += CellSide(drawing->width);
    shared.width = std::max(shared.width, shelfEnd);
    shared.height = std::max(shared.height, shelfTop + CellSide(drawing->height));
  }
  if (!shared.slots.empty()) pages.push_back(std::move(shared));
  return pages;
}

}  // namespace tessaly::content
