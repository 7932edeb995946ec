#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

/// The trie file. Offsets count from the start of the file, and the root is at 0. A node is:
///
///     1 byte     the rank of the word that ends here; 0 when none does
///     1 byte     the letter index of the first child slot
///     1 byte     the number of child slots
///     3 bytes    for each slot: the child's offset, little-endian; 0 when that letter has no child
///
/// Nodes may be shared, so words with the same endings and ranks are stored once.
namespace tessaly::game::WordsListUtils {

inline constexpr std::size_t SizeOfAddress = 3;
inline constexpr std::size_t kNodeHeaderSize = 3;
inline constexpr std::size_t kMaxFileSize = 0xFFFFFF;

inline void SerializeAddress(std::span<std::uint8_t> bytes, std::uint32_t address, std::size_t& offset) {
  for (std::size_t i = 0; i < SizeOfAddress; ++i) bytes[offset++] = static_cast<std::uint8_t>(address >> (8 * i));
}

inline std::uint32_t DeserializeAddress(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16;
}

}  // namespace tessaly::game::WordsListUtils
