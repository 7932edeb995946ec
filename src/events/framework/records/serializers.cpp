#include "events/framework/records/serializers.h"

#include "storage/error_text.h"
#include "storage/serializer/generated.h"

namespace tessaly::events {

template <class Record>
base::Bytes EventsContainerSerializer<Record>::Serialize(const Record& record) {
  return storage::GeneratedContainerV1<Record>::SerializeContainer(record);
}

template <class Record>
bool EventsContainerSerializer<Record>::TryDeserialize(base::ByteView bytes, std::shared_ptr<Record>& record,
                                                       std::string* error) {
  std::exception_ptr exception;
  if (storage::GeneratedContainerV1<Record>::DeserializeContainerSafe(bytes, record, &exception)) return true;
  if (error) *error = storage::ErrorMessage(exception);
  return false;
}

template <class Record>
bool EventsContainerSerializer<Record>::TryDeserializeStored(base::ByteView bytes, std::shared_ptr<Record>& record,
                                                             std::string* error) {
  std::exception_ptr exception;
  if (storage::GeneratedContainerV1<Record>::DeserializeStoredContainerSafe(bytes, record, &exception)) return true;
  if (error) *error = storage::ErrorMessage(exception);
  return false;
}

template struct EventsContainerSerializer<MasterConfig>;
template struct EventsContainerSerializer<CdnResponse>;
template struct EventsContainerSerializer<PackagesCachingControllerData>;

}  // namespace tessaly::events
