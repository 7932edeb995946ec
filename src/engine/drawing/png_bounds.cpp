#include "engine/drawing/png_bounds.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

#include "engine/drawing/png_chunks.h"

namespace tessaly::engine {
namespace {

using png::kChunkOverhead;
using png::kFieldSize;

/// A file up to this size cannot unpack to much more than the largest picture does, and is spared the measuring.
constexpr std::size_t kLargestHarmlessFile = 512 << 10;

/// Four 16-bit channels, and a filter byte for each row of each pass of an interlaced picture.
std::size_t LargestPixelData(std::size_t width, std::size_t height) {
  return (8 * width + 7) * height;
}

}  // namespace

bool IsPngWithinBounds(base::ByteView file, int width, int height) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, &inflateEnd);
  std::array<std::uint8_t, 16 * 1024> discarded;

  for (std::size_t at = png::kSignature.size(); at + kChunkOverhead <= file.size();) {
    const std::size_t length = png::BigEndian(file.subspan(at, kFieldSize));
    const std::string_view type = base::AsText(file.subspan(at + kFieldSize, kFieldSize));
    // After the non-standard "CgBI" the decoder would read the data in another way than is measured here.
    if (length > file.size() - at - kChunkOverhead || type == "CgBI") return false;
    if (type == "IEND") return true;

    stream.next_in = &file[at + 2 * kFieldSize];
    stream.avail_in = type == "IDAT" && file.size() > kLargestHarmlessFile ? static_cast<uInt>(length) : 0;
    for (int status = Z_OK; status != Z_STREAM_END && stream.avail_in > 0;) {
      stream.next_out = discarded.data();
      stream.avail_out = discarded.size();
      status = inflate(&stream, Z_NO_FLUSH);
      if ((status != Z_OK && status != Z_STREAM_END) || stream.total_out > LargestPixelData(width, height))
        return false;
    }
    at += length + kChunkOverhead;
  }
  return false;
}

}  // namespace tessaly::engine
