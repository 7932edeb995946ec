#pragma once

#include "backend/message.h"
#include "storage/serializer/generated.h"

// For the protocols whose bodies are serializer containers.

namespace tessaly::backend {

/// Throws `FormatError` for bytes that hold no such record, which gives a 400.
template <class Record>
Record ReadContainer(base::ByteView bytes) {
  std::shared_ptr<Record> record;
  try {
    record = storage::GeneratedContainerV1<Record>::DeserializeContainer(bytes);
  } catch (const base::Error& error) {
    throw base::FormatError(error.what());
  }
  if (!record) throw base::FormatError("The container has no root record");
  return std::move(*record);
}

template <class Record>
base::Bytes WriteContainer(const Record& record) {
  return storage::GeneratedContainerV1<Record>::SerializeContainer(record);
}

}  // namespace tessaly::backend
