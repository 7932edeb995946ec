#pragma once

#include <optional>

#include "core/data/data_slot.h"

// The encodings of the binary providers, without the files.

namespace tessaly::storage {

class IBinarySerializer {
 public:
  virtual ~IBinarySerializer() = default;

  /// No bytes when the value cannot be encoded.
  template <class T>
  base::Bytes Serialize(T data) const {
    return Encode(core::TypedSlot<T>(data));
  }

  /// `defaultValue` for no bytes, and for bytes that do not decode.
  template <class T>
  T Deserialize(base::ByteView bytes, T defaultValue = {}) const {
    core::TypedSlot<T> slot(defaultValue);
    if (!bytes.empty()) Decode(bytes, slot);
    return defaultValue;
  }

 protected:
  virtual base::Bytes Encode(const core::DataSlot& value) const = 0;
  virtual void Decode(base::ByteView bytes, core::DataSlot& value) const = 0;
};

/// Texts and byte arrays are their own bytes. Nothing is logged.
class BinarySerializer final : public IBinarySerializer {
 private:
  base::Bytes Encode(const core::DataSlot& value) const override;
  void Decode(base::ByteView bytes, core::DataSlot& value) const override;
};

class ICompressDataProvider {
 public:
  virtual ~ICompressDataProvider() = default;

  virtual base::Bytes Compress(base::ByteView data) const = 0;
  /// None for no data.
  virtual std::optional<base::Bytes> Decompress(base::ByteView data) const = 0;
};

class GZipCompressDataProvider final : public ICompressDataProvider {
 public:
  base::Bytes Compress(base::ByteView data) const override;
  std::optional<base::Bytes> Decompress(base::ByteView data) const override;
};

}  // namespace tessaly::storage
