#pragma once

#include <memory>
#include <string>
#include <vector>

#include "storage/serializer/schema.h"

// The answer of the CDN list request (payload type 2): the content-delivery bases to fetch packages from.

namespace tessaly::events {

struct CdnContent {
  /// Tried in this order.
  std::vector<std::string> Api;

  using Schema =
      storage::RecordSchema<storage::ZorSerializerClassAttribute<2>, storage::ArrayField<1, &CdnContent::Api>>;
};

struct CdnResponse {
  bool Success = false;
  std::shared_ptr<CdnContent> Content;
  std::vector<std::string> Errors;

  using Self = CdnResponse;
  using Schema =
      storage::RecordSchema<storage::ZorSerializerContainerAttribute<2, 1>, storage::Field<1, &Self::Success>,
                            storage::Field<2, &Self::Content>, storage::ArrayField<3, &Self::Errors>>;
};

}  // namespace tessaly::events
