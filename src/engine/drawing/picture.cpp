/*
 * Turns PNG and JPEG files into tightly packed RGBA bytes, and fills, pastes, samples and encodes
 * such pictures. `Decode` tells JPEG by its first bytes; anything else must pass the PNG header
 * check, then goes to the row decoder and, if that declines, through a bounds check to stb_image.
 * A file that cannot be decoded gives no picture.
 */
#include "engine/drawing/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/drawing/jpeg.h"
#include "engine/drawing/png_bounds.h"
#include "engine/drawing/png_chunks.h"
#include "engine/drawing/png_rows.h"

namespace tessaly::engine {
namespace {

constexpr int kChannels = 4;

std::size_t OffsetIn(const Picture& picture, int column, int row) {
  // Widened before multiplying, so the product is not limited to an int. In a picture 10 wide,
  // column 3 of row 2 is at (2 * 10 + 3) * 4 = 92.
  return (static_cast<std::size_t>(row) * picture.width + column) * kChannels;
}

}  // namespace

Picture Picture::Filled(int width, int height, Color32 color) {
  Picture picture{width, height};
  // Row `height` is one past the last, so its offset is the size of the whole picture.
  picture.rgba.resize(OffsetIn(picture, 0, height));
  std::fill_n(reinterpret_cast<Color32*>(picture.rgba.data()), picture.rgba.size() / kChannels, color);
  return picture;
}

std::optional<Picture> Picture::DecodePngHeader(base::ByteView file) {
  // The decoder knows several more formats, some without a signature, and would find one in almost any garbage.
  if (!base::AsText(file).starts_with(png::kSignature) || file.size() > INT_MAX) return std::nullopt;
  // The decoder takes its length as an int, and the test against `INT_MAX` keeps this cast exact.
  const int size = static_cast<int>(file.size());
  Picture picture;
  int channels = 0;
  if (!stbi_info_from_memory(file.data(), size, &picture.width, &picture.height, &channels)) return std::nullopt;
  // `Decode` comes here before it decodes any pixels, so a small file that claims a huge size is
  // refused early.
  if (std::max(picture.width, picture.height) > kMaxPictureSide) return std::nullopt;
  return picture;
}

std::optional<Picture> Picture::Decode(base::ByteView file) {
  if (base::AsText(file).starts_with("\xFF\xD8\xFF")) return DecodeJpeg(file);
  const std::optional<Picture> header = DecodePngHeader(file);
  if (!header) return std::nullopt;
  if (std::optional<Picture> picture = DecodePngRows(file)) return picture;
  // The forms that are seldom made, and damaged files, which this decoder refuses or reads as pixels it can.
  if (!IsPngWithinBounds(file, header->width, header->height)) return std::nullopt;

  const int size = static_cast<int>(file.size());
  Picture picture;
  int channels = 0;
  // Four channels are requested whatever the file holds; `channels` only reports the file's own
  // count. The pointer frees the pixels on every way out, even if the copy below throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(file.data(), size, &picture.width, &picture.height, &channels, kChannels), stbi_image_free);
  if (!pixels) return std::nullopt;
  picture.rgba.assign(pixels.get(), pixels.get() + OffsetIn(picture, 0, picture.height));
  return picture;
}

base::Bytes Picture::EncodePng() const {
  base::Bytes file;
  // The library takes a plain function pointer, so the lambda captures nothing and gets the output
  // through `context`.
  const auto append = [](void* context, void* data, int size) {
    auto& bytes = *static_cast<base::Bytes*>(context);
    bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
  };
  stbi_write_png_to_func(append, &file, width, height, kChannels, rgba.data(), width * kChannels);
  return file;
}

Color32 Picture::At(int column, int row) const {
  const std::size_t at = OffsetIn(*this, column, row);
  return {rgba.at(at), rgba.at(at + 1), rgba.at(at + 2), rgba.at(at + 3)};
}

// Copies row by row because the two pictures may differ in width. Pixels are replaced, alpha
// included, not blended, and nothing is clipped: the source must fit within this picture at the
// given place.
void Picture::Paste(const Picture& source, int column, int row) {
  for (int y = 0; y < source.height; ++y) {
    std::copy_n(&source.rgba[OffsetIn(source, 0, y)], source.width * kChannels,
                &rgba[OffsetIn(*this, column, row + y)]);
  }
}

}  // namespace tessaly::engine
