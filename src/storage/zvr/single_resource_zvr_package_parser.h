#pragma once

#include <optional>
#include <string>

#include "storage/zvr/package_stream.h"
#include "storage/zvr/zvr_format.h"

namespace tessaly::storage {

/// Extracts one resource from a package and keeps only its bytes.
class SingleResourceZvrPackageParser {
 public:
  /// True also when a valid package lacks the resource; false when the resource is empty or damaged. Errors of
  /// opening and of reading the tables are logged.
  bool Initialize(const std::filesystem::path& packagePath, ZvrKey resource);
  bool Initialize(base::ByteView packageBytes, ZvrKey resource);
  /// Reads from the stream's position on.
  bool Initialize(PackageStream& stream, ZvrKey resource);

  const std::optional<base::Bytes>& TryGetResourceBytes() const { return _resourceData; }
  /// The resource read as UTF-8.
  std::optional<std::string> TryGetResourceString() const;

 private:
  bool Extract(PackageStream& stream, std::uint32_t hash);

  std::optional<base::Bytes> _resourceData;
};

}  // namespace tessaly::storage
