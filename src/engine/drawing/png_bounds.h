#pragma once

#include "base/bytes.h"

namespace tessaly::engine {

/// Whether a PNG file of a picture of this size can be decoded in bounded memory. The decoder reserves whatever length
/// a chunk claims, and keeps all that the pixel data unpacks to, which can be a thousand times the file's size.
bool IsPngWithinBounds(base::ByteView file, int width, int height);

}  // namespace tessaly::engine
