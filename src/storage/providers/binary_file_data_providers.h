#pragma once

#include "storage/providers/path_data_provider.h"

// Typed values in binary files. A value that cannot be encoded or decoded is logged and gives the default; a file that
// cannot be written, or holds a value of another type, raises.

namespace tessaly::storage {

/// Creates its directory. Byte arrays are written and read as they are.
class BinaryFileDataProvider final : public KeyFileDataProvider {
 public:
  explicit BinaryFileDataProvider(const std::filesystem::path& prepath);

 private:
  void StoreFile(const std::filesystem::path& fullPath, const core::DataSlot& value) override;
  void LoadFile(const std::filesystem::path& fullPath, core::DataSlot& value) override;
};

/// The same through gzip. It does not create its directory, and a file that is not gzip raises.
class CompressedBinaryFileDataProvider final : public KeyFileDataProvider {
 public:
  explicit CompressedBinaryFileDataProvider(const std::filesystem::path& prepath) : KeyFileDataProvider(prepath, {}) {}

  template <class T>
  static base::Bytes SerializeToBytes(T data) {
    return Pack(core::TypedSlot<T>(data));
  }

  template <class T>
  static T DeserializeBytes(base::ByteView bytes, T defaultValue = {}) {
    core::TypedSlot<T> slot(defaultValue);
    Unpack(bytes, slot);
    return defaultValue;
  }

 private:
  static base::Bytes Pack(const core::DataSlot& value);
  static void Unpack(base::ByteView bytes, core::DataSlot& value);

  void StoreFile(const std::filesystem::path& fullPath, const core::DataSlot& value) override;
  void LoadFile(const std::filesystem::path& fullPath, core::DataSlot& value) override;
};

}  // namespace tessaly::storage
