#pragma once

#include <cstddef>

namespace tessaly::engine {

/// How a texture's bytes are laid out. The formats after `Yuy2` are compressed, and drawn where the driver has them.
enum class TextureFormat {
  Rgba32,
  /// Coverage alone, drawn as white: the form of glyph atlases.
  Alpha8,
  Yuy2,
  PvrtcRgb2,
  PvrtcRgba2,
  PvrtcRgb4,
  PvrtcRgba4,
  Etc1Rgb,
  Dxt1,
  Dxt5,
  Bc4,
  Bc5,
  Bc7,
  Etc2Rgb,
  Etc2Rgba8,
  Etc2Rgba1,
  Astc4x4,
  Astc5x5,
  Astc6x6,
  Astc8x8,
  Astc10x10,
  Astc12x12,
};

constexpr bool IsCompressed(TextureFormat format) {
  return format > TextureFormat::Yuy2;
}

/// The bytes that one mip level of this size takes.
std::size_t LevelByteCount(TextureFormat format, int width, int height);

}  // namespace tessaly::engine
