#pragma once

#include <optional>

#include "base/bytes.h"
#include "engine/math/color.h"

namespace tessaly::engine {

/// The longest side of a picture or texture. It bounds the memory that a file from outside can ask for.
inline constexpr int kMaxPictureSide = 8192;

/// Pixels in memory: four bytes each, not premultiplied, the top row first.
struct Picture {
  int width = 0;
  int height = 0;
  base::Bytes rgba;

  static Picture Filled(int width, int height, Color32 color);
  /// From a PNG or JPEG file's bytes; nothing when they are anything else.
  static std::optional<Picture> Decode(base::ByteView file);
  /// Reads only the size of a PNG file, and leaves `rgba` empty. One that passes may still fail to decode.
  static std::optional<Picture> DecodePngHeader(base::ByteView file);
  base::Bytes EncodePng() const;

  /// `row` counts from the top.
  Color32 At(int column, int row) const;
  /// Copies `source` over this picture, which must have room for it.
  void Paste(const Picture& source, int column, int row);
};

}  // namespace tessaly::engine
