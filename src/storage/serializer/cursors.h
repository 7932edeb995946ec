#pragma once

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/bytes.h"
#include "storage/serializer/description.h"

namespace tessaly::storage {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from containers as they are");

/// A moving position in a buffer that was sized beforehand. Writing past its end raises `ArgumentOutOfRangeError`.
class WriteCursor {
 public:
  WriteCursor(std::span<std::uint8_t> buffer, SerializerModel model) : _buffer(buffer), _model(model) {}

  SerializerModel Model() const { return _model; }
  std::size_t Offset() const { return _offset; }

  void Put(base::ByteView bytes) { Put(bytes.data(), bytes.size()); }
  template <class Number>
  void PutNumber(Number number) {
    Put(&number, sizeof number);
  }

 private:
  void Put(const void* source, std::size_t size) {
    if (size > _buffer.size() - _offset) FailOutOfRange();
    if (size != 0) std::memcpy(_buffer.data() + _offset, source, size);
    _offset += size;
  }
  [[noreturn]] static void FailOutOfRange();

  std::span<std::uint8_t> _buffer;
  std::size_t _offset = 0;
  SerializerModel _model;
};

/// A moving position in a container. Unlike a plain byte reader it may be skipped past the end, which only the next
/// read notices (with `ArgumentOutOfRangeError`). It also bounds the depth and the work that hostile bytes can ask for.
class ReadCursor {
 public:
  /// One level of nesting and one unit of work. Raises `FormatError` when either has run out.
  class Nested {
   public:
    explicit Nested(ReadCursor& cursor) : _cursor(cursor) {
      if (cursor._depth == kMaxDepth || cursor._workLeft == 0) FailTooComplex();
      ++cursor._depth;
      --cursor._workLeft;
    }
    Nested(const Nested&) = delete;
    ~Nested() { --_cursor._depth; }

   private:
    ReadCursor& _cursor;
  };

  /// `bytes` must outlive the cursor.
  ReadCursor(base::ByteView bytes, SerializerModel model);

  /// The units of work that `Nested` may still take.
  std::size_t WorkLeft() const { return _workLeft; }
  /// Takes the work of reading something that was read once before, as a description that is known.
  void CountWork(std::size_t units) { _workLeft -= std::min(units, _workLeft); }

  SerializerModel Model() const { return _model; }
  std::size_t Offset() const { return _offset; }
  std::size_t Remaining() const { return _offset < _bytes.size() ? _bytes.size() - _offset : 0; }

  /// What the records are read against; null reads their fields in declared order. It must outlive the reads.
  const SerializationDescription* Description() const { return _description; }
  /// Whether the description is the one that the reader's own schemas write, byte for byte: each class then lists
  /// the fields that its record declares, in their order.
  bool IsOwnDescription() const { return _isOwnDescription; }
  void SetDescription(const SerializationDescription* description, bool isOwn = false) {
    _description = description;
    _isOwnDescription = description && isOwn;
  }

  void Skip(std::size_t size) { _offset += size; }
  /// Moves past the next bytes when they are `expected`, and answers whether they were.
  bool SkipIfNext(base::ByteView expected) {
    const bool isNext = _offset <= _bytes.size() && Remaining() >= expected.size() &&
                        std::ranges::equal(expected, _bytes.subspan(_offset, expected.size()));
    if (!isNext) return false;
    _offset += expected.size();
    return true;
  }
  base::ByteView Take(std::size_t size) { return {Advance(size), size}; }
  template <class Number>
  Number TakeNumber() {
    Number number;
    std::memcpy(&number, Advance(sizeof number), sizeof number);
    return number;
  }

 private:
  static constexpr int kMaxDepth = 64;

  const std::uint8_t* Advance(std::size_t size) {
    if (_offset + size > _bytes.size()) FailOutOfRange();
    _offset += size;
    return _bytes.data() + _offset - size;
  }
  [[noreturn]] static void FailOutOfRange();
  [[noreturn]] static void FailTooComplex();

  base::ByteView _bytes;
  std::size_t _offset = 0;
  SerializerModel _model;
  const SerializationDescription* _description = nullptr;
  bool _isOwnDescription = false;
  int _depth = 0;
  std::size_t _workLeft;
};

}  // namespace tessaly::storage
