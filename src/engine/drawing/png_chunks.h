#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/bytes.h"

namespace tessaly::engine::png {

inline constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
/// A chunk is its data's length (big-endian), its type, the data and a checksum.
inline constexpr std::size_t kFieldSize = 4;
inline constexpr std::size_t kChunkOverhead = 3 * kFieldSize;

/// The first four bytes as a big-endian number.
inline std::uint32_t BigEndian(base::ByteView bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

}  // namespace tessaly::engine::png
