/*
 * Encodes slots for callers that handle the bytes themselves. Raw bytes are tried first, then
 * text, then the self-describing form, in the same order both ways; the gzip class only forwards
 * to `GZipUtils`.
 */
#include "storage/providers/codecs.h"

#include "base/unicode.h"
#include "storage/crypto/gzip_utils.h"
#include "storage/providers/binary_value.h"

namespace tessaly::storage {

base::Bytes BinarySerializer::Encode(const core::DataSlot& value) const {
  if (const base::Bytes* raw = value.AsBytes()) return *raw;
  if (const std::string* text = value.AsText()) return base::ToBytes(*text);
  try {
    return EncodeValue(value.ToValue());
  } catch (const base::FormatError&) {
    // `Deserialize` answers its default for no bytes, so this failure reads back as the default.
    return {};
  }
}

void BinarySerializer::Decode(base::ByteView bytes, core::DataSlot& value) const {
  if (base::Bytes* raw = value.AsBytes()) return raw->assign(bytes.begin(), bytes.end());
  if (std::string* text = value.AsText()) {
    *text = base::SanitizeUtf8(base::AsText(bytes));
    return;
  }
  // Decoded apart from the slot, which therefore keeps its default when the bytes are bad.
  base::Value decoded;
  try {
    decoded = DecodeValue(bytes);
  } catch (const base::FormatError&) {
    return;
  }
  value.FromValue(decoded);
}

base::Bytes GZipCompressDataProvider::Compress(base::ByteView data) const {
  return GZipUtils::Compress(data);
}

std::optional<base::Bytes> GZipCompressDataProvider::Decompress(base::ByteView data) const {
  return GZipUtils::DecompressFile(data);
}

}  // namespace tessaly::storage
