/*
 * Appends raw bytes, variable-length numbers and length-prefixed texts to the writer's buffer.
 */
#include "base/byte_writer.h"

namespace tessaly::base {

void ByteWriter::WriteBytes(ByteView bytes) {
  _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::WriteVarUInt(std::uint64_t value) {
  // 300 becomes 0xAC 0x02: its low seven bits with the top bit set, then 300 >> 7.
  for (; value >= 0x80; value >>= 7) _bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
  _bytes.push_back(static_cast<std::uint8_t>(value));
}

void ByteWriter::WritePrefixedText(std::string_view text) {
  WriteVarUInt(text.size());
  WriteText(text);
}

}  // namespace tessaly::base
