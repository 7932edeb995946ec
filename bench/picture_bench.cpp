// Decoding pictures: the PNG forms that our own decoder reads row by row, beside the general decoder.

#include <stb/stb_image.h>

#include <cmath>
#include <random>

#include "engine/drawing/picture.h"
#include "support/measurement.h"

namespace tessaly::bench {
namespace {

/// As wide as the map's bridge, in soft gradients and a band of noise, as drawn pictures are.
engine::Picture DrawnPicture() {
  constexpr int kWidth = 4800;
  constexpr int kHeight = 420;
  engine::Picture picture = engine::Picture::Filled(kWidth, kHeight, {});
  std::minstd_rand random(7);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool isNoisy = y > kHeight / 2 && y < kHeight / 2 + 40;
      const auto shade = [&](double phase) {
        return static_cast<std::uint8_t>(127 + 120 * std::sin(x / 300.0 + y / 90.0 + phase) +
                                         (isNoisy ? random() % 9 : 0));
      };
      std::uint8_t* pixel = &picture.rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
      pixel[0] = shade(0);
      pixel[1] = shade(2);
      pixel[2] = shade(4);
      pixel[3] = y < 30 ? static_cast<std::uint8_t>(y * 8) : 255;
    }
  }
  return picture;
}

MEASUREMENT(PictureDecoding) {
  const base::Bytes file = DrawnPicture().EncodePng();
  Samples ours;
  Samples general;
  for (int run = 0; run < 10; ++run) {
    ours.Add(CpuTimeOf([&] {
      if (!engine::Picture::Decode(file)) throw base::Error("the picture did not decode");
    }));
    general.Add(CpuTimeOf([&] {
      int width = 0;
      int height = 0;
      int channels = 0;
      stbi_uc* pixels =
          stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels, 4);
      if (!pixels) throw base::Error("the general decoder refused the picture");
      stbi_image_free(pixels);
    }));
  }
  Report("decoding a PNG of 4800 by 420, row by row: CPU", Ms(ours.Median()),
         AtMostTimes(1, "the general decoder", Ms(general.Median())));
}

}  // namespace
}  // namespace tessaly::bench
