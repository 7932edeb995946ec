#pragma once

#include "engine/drawing/picture.h"

namespace tessaly::engine {

/// Nothing for a file that is damaged, cut short or beyond `kMaxPictureSide`. This is libjpeg's work, because the
/// decoder of our PNG files reads and writes out of bounds when a JPEG file's code tables are damaged.
std::optional<Picture> DecodeJpeg(base::ByteView file);

}  // namespace tessaly::engine
