/*
 * Encodes and decodes the events containers by forwarding to the generated codec of each record
 * type. Both readers pass through `TryRead`, which turns the codec's exception into a false result
 * and a message.
 */
#include "events/framework/records/serializers.h"

#include "storage/error_text.h"
#include "storage/serializer/generated.h"

namespace tessaly::events {

template <class Record>
base::Bytes EventsContainerSerializer<Record>::Serialize(const Record& record) {
  return storage::GeneratedContainerV1<Record>::SerializeContainer(record);
}

namespace {

/// `read` is one of the container's safe readers; its error goes to `error`.
template <class Record, class Read>
bool TryRead(Read read, base::ByteView bytes, std::shared_ptr<Record>& record, std::string* error) {
  // The reader hands its failure back here instead of throwing. A caller that passed no `error`
  // still learns of it from the result, and on success `error` keeps its former text.
  std::exception_ptr exception;
  if (read(bytes, record, &exception)) return true;
  if (error) *error = storage::ErrorMessage(exception);
  return false;
}

}  // namespace

template <class Record>
bool EventsContainerSerializer<Record>::TryDeserialize(base::ByteView bytes, std::shared_ptr<Record>& record,
                                                       std::string* error) {
  return TryRead(&storage::GeneratedContainerV1<Record>::DeserializeContainerSafe, bytes, record, error);
}

template <class Record>
bool EventsContainerSerializer<Record>::TryDeserializeStored(base::ByteView bytes, std::shared_ptr<Record>& record,
                                                             std::string* error) {
  return TryRead(&storage::GeneratedContainerV1<Record>::DeserializeStoredContainerSafe, bytes, record, error);
}

// The member bodies are visible only in this source, so another record type needs its own
// instantiation here, or its callers will not link.
template struct EventsContainerSerializer<MasterConfig>;
template struct EventsContainerSerializer<CdnResponse>;
template struct EventsContainerSerializer<PackagesCachingControllerData>;

}  // namespace tessaly::events
