#pragma once

#include <memory>
#include <string>

#include "base/bytes.h"
#include "events/framework/records/cdn_response.h"
#include "events/framework/records/master_config.h"
#include "events/framework/records/packages_caching_data.h"
#include "storage/serializer/schema.h"

namespace tessaly::events {

using MasterConfigGeneratedContainer = storage::GeneratedContainerV1<MasterConfig>;
using CdnResponseGeneratedContainer = storage::GeneratedContainerV1<CdnResponse>;
using PackagesCachingControllerDataGeneratedContainer = storage::GeneratedContainerV1<PackagesCachingControllerData>;

/// The containers of the events backend and of the package registry. `TryDeserialize` never throws: it answers false,
/// leaves the record null and puts the decoder's message in `error` (the codec has reported it to analytics). A
/// container that does not describe its root class decodes to null with true.
template <class Record>
struct EventsContainerSerializer {
  static base::Bytes Serialize(const Record& record);
  /// A reply as it came.
  static bool TryDeserialize(base::ByteView bytes, std::shared_ptr<Record>& record, std::string* error = nullptr);
  /// A file of the module's, stored with the check of a stored container, which must hold.
  static bool TryDeserializeStored(base::ByteView bytes, std::shared_ptr<Record>& record, std::string* error = nullptr);
};

using MasterConfigSerializer = EventsContainerSerializer<MasterConfig>;
using CdnSerializer = EventsContainerSerializer<CdnResponse>;
using PackagesCachingSerializer = EventsContainerSerializer<PackagesCachingControllerData>;

}  // namespace tessaly::events
