// Picture files: PNG and JPEG.

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/drawing/picture.h"
#include "fuzz/support/content.h"

namespace tessaly::fuzz {
namespace {

base::Bytes EncodeJpeg(const engine::Picture& picture, int quality) {
  base::Bytes file;
  const auto append = [](void* context, void* data, int size) {
    std::copy_n(static_cast<std::uint8_t*>(data), size, std::back_inserter(*static_cast<base::Bytes*>(context)));
  };
  stbi_write_jpg_to_func(append, &file, picture.width, picture.height, 4, picture.rgba.data(), quality);
  return file;
}

/// Such a picture is within the limits, but takes seconds under the sanitizers.
bool IsMerelyLarge(base::ByteView file) {
  int width = 0;
  int height = 0;
  stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, nullptr);
  return std::max(width, height) <= engine::kMaxPictureSide && std::int64_t{width} * height > 512 * 512;
}

}  // namespace

Seeds MakeSeeds() {
  Seeds seeds = ShippedAssets(engine::AssetKind::Texture, "", 4096);
  auto picture = engine::Picture::Filled(19, 17, {46, 134, 237, 255});
  picture.Paste(engine::Picture::Filled(5, 9, {239, 74, 68, 128}), 3, 2);
  seeds.insert(seeds.end(), {picture.EncodePng(), EncodeJpeg(picture, 50), EncodeJpeg(picture, 95)});
  // The same with the marker of a progressive file, which the decoder reads by other means.
  base::Bytes& progressive = seeds.emplace_back(EncodeJpeg(picture, 50));
  progressive.at(base::AsText(progressive).find("\xFF\xC0") + 1) = 0xC2;
  return seeds;
}

void Fuzz(base::ByteView input) {
  if (IsMerelyLarge(input)) return;
  if (const auto picture = engine::Picture::Decode(input)) {
    Check(picture->width > 0 && picture->height > 0, "a picture has pixels");
    picture->At(picture->width - 1, picture->height - 1);
  }
}

}  // namespace tessaly::fuzz
