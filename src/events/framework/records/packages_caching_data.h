#pragma once

#include <cstdint>
#include <vector>

#include "storage/serializer/schema.h"

// The package registry (payload type 10), stored as "packages" in the framework's resources root. It is the one
// container that the game writes as well as reads.

namespace tessaly::events {

/// One package file on disk.
struct CachedPackageMeta {
  std::uint32_t PackageType = 0;
  std::uint32_t PackageId = 0;
  /// The `UpdatedAtUnix` of the package that was downloaded.
  std::uint32_t PackageVersion = 0;

  bool operator==(const CachedPackageMeta&) const = default;

  using Self = CachedPackageMeta;
  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<2>, storage::Field<1, &Self::PackageType>,
                                       storage::Field<2, &Self::PackageId>, storage::Field<3, &Self::PackageVersion>>;
};

struct PackagesCachingControllerData {
  /// The saved copies, one per type and id.
  std::vector<CachedPackageMeta> Registry;
  /// Downloaded updates that replace the saved copy at the next start.
  std::vector<CachedPackageMeta> ToUpdate;

  using Self = PackagesCachingControllerData;
  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<10, 1>,
                                       storage::Field<1, &Self::Registry>, storage::Field<2, &Self::ToUpdate>>;
};

}  // namespace tessaly::events
