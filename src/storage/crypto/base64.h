#pragma once

#include <string>

#include "base/bytes.h"

namespace tessaly::storage {

/// The standard alphabet, with padding and without line breaks.
std::string ToBase64(base::ByteView bytes);
/// Raises `FormatError` for any other text.
base::Bytes FromBase64(std::string_view text);

}  // namespace tessaly::storage
