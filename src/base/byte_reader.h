#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <type_traits>

#include "base/bytes.h"

namespace tessaly::base {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from files as they lie in memory");

/// Reads little-endian values from bytes that must outlive it. Reading or seeking past the end throws `FormatError`
/// and leaves the position where it was.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : _bytes(bytes) {}

  std::size_t Size() const { return _bytes.size(); }
  std::size_t Position() const { return _position; }
  std::size_t Remaining() const { return _bytes.size() - _position; }
  bool AtEnd() const { return Remaining() == 0; }
  void Seek(std::size_t position);
  void Skip(std::size_t count) { ReadBytes(count); }

  /// A number or an enumeration; a `bool` is one byte, true unless 0.
  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T> T Read() {
    if constexpr (std::is_same_v<T, bool>) {
      return Read<std::uint8_t>() != 0;
    } else {
      T value;
      std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
      return value;
    }
  }

  ByteView ReadBytes(std::size_t count) {
    if (count > Remaining()) ThrowPastEnd();
    _position += count;
    return _bytes.subspan(_position - count, count);
  }

  std::string ReadText(std::size_t byteCount) { return std::string(AsText(ReadBytes(byteCount))); }

  /// Seven bits a byte, lowest first; the top bit says that another byte follows.
  std::uint64_t ReadVarUInt();
  /// A text after its length in bytes, which is read by `ReadVarUInt`.
  std::string ReadPrefixedText() { return ReadText(ReadVarUInt()); }

 private:
  [[noreturn]] static void ThrowPastEnd();

  ByteView _bytes;
  std::size_t _position = 0;
};

}  // namespace tessaly::base
