/*
 * Moves the position and decodes variable-length numbers for the reader.
 */
#include "base/byte_reader.h"

#include "base/errors.h"

namespace tessaly::base {

void ByteReader::Seek(std::size_t position) {
  if (position > Size()) ThrowPastEnd();
  _position = position;
}

std::uint64_t ByteReader::ReadVarUInt() {
  // Reading on a copy keeps the position when a later byte is missing or invalid.
  ByteReader ahead = *this;
  std::uint64_t value = 0;
  for (int shift = 0;; shift += 7) {
    const std::uint64_t byte = ahead.Read<std::uint8_t>();
    // The tenth byte has room for bit 63 alone.
    if (shift == 63 && byte > 1) throw FormatError("a number has more than 64 bits");
    value |= (byte & 0x7F) << shift;
    if (byte < 0x80) break;
  }
  *this = ahead;
  return value;
}

void ByteReader::ThrowPastEnd() {
  throw FormatError("the data ends too early");
}

}  // namespace tessaly::base
