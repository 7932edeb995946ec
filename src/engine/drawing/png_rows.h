#pragma once

#include <optional>

#include "engine/drawing/picture.h"

namespace tessaly::engine {

/// Decodes a PNG of 8-bit channels, not interlaced, a row at a time straight into the picture's own pixels: beside
/// them it holds two rows and the inflater's window, where a decoder of the whole file holds its unpacked rows and the
/// compressed data too. Nothing for any other file, a damaged one included, which the general decoder then reads or
/// refuses; a picture that this gives has the pixels that that one gives.
std::optional<Picture> DecodePngRows(base::ByteView file);

}  // namespace tessaly::engine
