#pragma once

#include "base/bytes.h"
#include "base/value.h"

// The self-describing form in which the binary providers keep a value: the number of its `Value::Kind` in one byte,
// then nothing (null), one byte (boolean), eight bytes (numbers), a length and UTF-8 (text), or a count and the items
// (list) or the names and members (map). Lengths and counts take seven bits a byte.

namespace tessaly::storage {

/// Raises `FormatError` for a reference to a live object.
base::Bytes EncodeValue(const base::Value& value);
/// Raises `FormatError` for any other bytes.
base::Value DecodeValue(base::ByteView bytes);

}  // namespace tessaly::storage
