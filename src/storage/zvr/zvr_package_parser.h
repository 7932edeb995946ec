#pragma once

#include "storage/zvr/zvr_content.h"
#include "storage/zvr/zvr_package_parsers.h"

namespace tessaly::storage {

/// The full reader, which the features use. It also takes a package without resources, and can unpack.
class ZVRPackageParser : public CategorizedSimpleZvrPackageParser {
 public:
  /// Writes each resource to the path that the package's manifest gives it; false when there is no manifest. Raises
  /// for a resource that cannot be read or a path that leaves the directory; files written before that stay.
  bool UnpackByContentFile(const std::filesystem::path& destinationDirectory);
  /// Writes each resource to a file named by its hash in decimal. Raises for a resource that cannot be read.
  void UnpackByHashes(const std::filesystem::path& destinationDirectory);
  /// Whether the resource that lies last in the data reads whole, which it does not in a package that came short.
  bool HasLastResource();

 protected:
  bool InitializeTables(PackageStream& stream, const ZVRFileHeader& header) override;

 private:
  std::optional<ZvrContentData> FindManifest();
  base::Bytes RequireResource(std::uint32_t hash);
};

}  // namespace tessaly::storage
