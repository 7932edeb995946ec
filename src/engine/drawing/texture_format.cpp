/*
 * Works out the bytes of a mip level by rounding its size up to whole blocks of its format.
 */
#include "engine/drawing/texture_format.h"

#include <algorithm>

namespace tessaly::engine {
namespace {

/// Every format stores a level as a grid of equal blocks.
struct Block {
  int width;
  int height;
  std::size_t bytes;
  // The fewest blocks along each side, not in total. A 4x4 level of PvrtcRgba4 would fit in one
  // block but takes 2 x 2 of them, 32 bytes.
  int minimumCount = 1;
};

Block BlockOf(TextureFormat format) {
  using enum TextureFormat;
  switch (format) {
    case Rgba32:
      return {1, 1, 4};
    case Alpha8:
      return {1, 1, 1};
    case Yuy2:
      return {2, 1, 4};
    case PvrtcRgb2:
    case PvrtcRgba2:
      return {8, 4, 8, 2};
    case PvrtcRgb4:
    case PvrtcRgba4:
      return {4, 4, 8, 2};
    case Etc1Rgb:
    case Dxt1:
    case Bc4:
    case Etc2Rgb:
    case Etc2Rgba1:
      return {4, 4, 8};
    case Dxt5:
    case Bc5:
    case Bc7:
    case Etc2Rgba8:
    case Astc4x4:
      return {4, 4, 16};
    case Astc5x5:
      return {5, 5, 16};
    case Astc6x6:
      return {6, 6, 16};
    case Astc8x8:
      return {8, 8, 16};
    case Astc10x10:
      return {10, 10, 16};
    case Astc12x12:
      break;
  }
  return {12, 12, 16};
}

}  // namespace

std::size_t LevelByteCount(TextureFormat format, int width, int height) {
  const Block block = BlockOf(format);
  // Rounds up, as a block that is partly used is stored whole: 5 pixels in blocks of 4 take (5 +
  // 3) / 4 = 2.
  const auto count = [&](int pixels, int side) { return std::max((pixels + side - 1) / side, block.minimumCount); };
  // The product starts with the size_t, so that it is not worked out in int, which large levels
  // could overflow.
  return block.bytes * count(width, block.width) * count(height, block.height);
}

}  // namespace tessaly::engine
