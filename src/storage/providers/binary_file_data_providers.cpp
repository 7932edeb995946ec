/*
 * Stores data slots as files of encoded values and loads them again, with one provider writing the
 * encoding as it is and the other compressing it with gzip. Both share the encode and decode
 * steps, which log a format error instead of raising it. A failed encode writes nothing, so an
 * earlier file is not replaced, and a failed decode leaves the slot as it was.
 */
#include "storage/providers/binary_file_data_providers.h"

#include "base/files.h"
#include "engine/scene/log.h"
#include "storage/crypto/gzip_utils.h"
#include "storage/providers/binary_value.h"

namespace tessaly::storage {
namespace {

/// Empty after a failure; an encoded value never is.
base::Bytes Serialize(const core::DataSlot& value) {
  try {
    return EncodeValue(value.ToValue());
  } catch (const base::FormatError& error) {
    engine::Log::Error(std::string("Failed to serialize. Reason: ") + error.what());
    return {};
  }
}

void Deserialize(base::ByteView bytes, core::DataSlot& value) {
  // Decoded into a local first, so that bytes with a format error never reach the slot.
  // `FromValue` stands outside the try, so an error of its own goes to the caller.
  base::Value decoded;
  try {
    decoded = DecodeValue(bytes);
  } catch (const base::FormatError& error) {
    return engine::Log::Error(std::string("Failed to deserialize. Reason: ") + error.what());
  }
  value.FromValue(decoded);
}

}  // namespace

BinaryFileDataProvider::BinaryFileDataProvider(const base::Path& prepath) : KeyFileDataProvider(prepath, {}) {
  base::CreateFolders(prepath);
}

void BinaryFileDataProvider::StoreFile(const base::Path& fullPath, const core::DataSlot& value) {
  // Raw bytes skip the encoding and are written even when empty; for other slots, empty bytes mean
  // that encoding failed.
  if (const base::Bytes* raw = value.AsBytes()) return WriteWhole(fullPath, *raw);
  if (const base::Bytes bytes = Serialize(value); !bytes.empty()) WriteWhole(fullPath, bytes);
}

void BinaryFileDataProvider::LoadFile(const base::Path& fullPath, core::DataSlot& value) {
  base::Bytes bytes;
  try {
    bytes = base::ReadFile(fullPath);
  } catch (const base::IoError& error) {
    return engine::Log::Info(error.what());
  }
  // An empty file empties a slot of raw bytes, but leaves any other slot unchanged.
  if (base::Bytes* raw = value.AsBytes()) {
    *raw = std::move(bytes);
  } else if (!bytes.empty()) {
    Deserialize(bytes, value);
  }
}

base::Bytes CompressedBinaryFileDataProvider::Pack(const core::DataSlot& value) {
  const base::Bytes bytes = Serialize(value);
  // Empty must stay empty, because `StoreFile` takes it as a failure: a gzip stream of no bytes
  // still has a header, and would be written.
  return bytes.empty() ? bytes : GZipUtils::Compress(bytes);
}

void CompressedBinaryFileDataProvider::Unpack(base::ByteView bytes, core::DataSlot& value) {
  Deserialize(GZipUtils::DecompressFile(bytes).value_or(base::Bytes()), value);
}

// Unlike in the plain provider, a slot of raw bytes is encoded here too.
void CompressedBinaryFileDataProvider::StoreFile(const base::Path& fullPath, const core::DataSlot& value) {
  if (const base::Bytes bytes = Pack(value); !bytes.empty()) WriteWhole(fullPath, bytes);
}

void CompressedBinaryFileDataProvider::LoadFile(const base::Path& fullPath, core::DataSlot& value) {
  // A file that does not exist leaves the slot as it was; an error while reading one that does
  // goes to the caller.
  if (base::FileExists(fullPath)) Unpack(base::ReadFile(fullPath), value);
}

}  // namespace tessaly::storage
