#pragma once

#include "storage/serializer/generated.h"

namespace tessaly::awards {

/// Turns any root record of the module into its container, and back.
struct AwardsSerializer {
  /// Throws for a text or a collection that is too long.
  template <class Record>
  static base::Bytes Serialize(const Record& record) {
    return storage::GeneratedContainerV1<Record>::SerializeContainer(record);
  }
  /// For a file that the module reads back: with the check of its bytes.
  template <class Record>
  static base::Bytes SerializeStored(const Record& record) {
    return storage::GeneratedContainerV1<Record>::SerializeStoredContainer(record);
  }

  /// Null for no bytes, for a container without its root record, and for unreadable bytes, which the serializer
  /// reports. For a reply, as it came.
  template <class Record>
  static std::shared_ptr<Record> TryDeserialize(base::ByteView bytes) {
    std::shared_ptr<Record> record;
    if (!bytes.empty()) storage::GeneratedContainerV1<Record>::DeserializeContainerSafe(bytes, record);
    return record;
  }
  /// The same for a file written by `SerializeStored`, whose check must hold.
  template <class Record>
  static std::shared_ptr<Record> TryDeserializeStored(base::ByteView bytes) {
    std::shared_ptr<Record> record;
    if (!bytes.empty()) storage::GeneratedContainerV1<Record>::DeserializeStoredContainerSafe(bytes, record);
    return record;
  }
};

/// For the stored records, and for those on the wire.
using AwardsDataModelsSerializer = AwardsSerializer;
using AwardsSystemSerializer = AwardsSerializer;

}  // namespace tessaly::awards
