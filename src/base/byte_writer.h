/*
 * Collects values in one growing buffer, numbers in the machine's own byte order, until `Take`
 * hands it over and leaves the writer empty.
 */
#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "base/bytes.h"

namespace tessaly::base {

/// Builds the bytes that `ByteReader` reads.
class ByteWriter {
 public:
  std::size_t Size() const { return _bytes.size(); }
  const Bytes& Data() const { return _bytes; }
  Bytes Take() { return std::exchange(_bytes, {}); }

  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  void Write(T value) { WriteBytes(BytesOf(value)); }

  // The view must not point into this writer's own buffer, which may move as it grows.
  void WriteBytes(ByteView bytes);
  void WriteText(std::string_view text) { WriteBytes(AsBytes(text)); }
  void WriteVarUInt(std::uint64_t value);
  void WritePrefixedText(std::string_view text);

 private:
  template <class T>
  static ByteView BytesOf(const T& value) {
    // The view covers the argument itself, so it must be used while `value` lives.
    return {reinterpret_cast<const std::uint8_t*>(&value), sizeof value};
  }

  Bytes _bytes;
};

}  // namespace tessaly::base
