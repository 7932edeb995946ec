#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "storage/zvr/zvr_content.h"

namespace tessaly::storage {

struct ZvrResource {
  std::string name;
  base::Bytes bytes;
};

/// Builds a package with both tables in the order given. The same input always gives the same bytes. Raises
/// `ArgumentError` for two names with one hash, a category count over 65535, or more data than 32 bits can address.
base::Bytes WriteZvrPackage(const std::vector<ZvrResource>& resources, bool compress,
                            const std::vector<ZvrContentCategory>& categories = {});

/// Packs the files of `dataDirectory` that `manifest` lists into `outputDirectory`/<package_name>.zvr, and gives that
/// path. On any error it raises and writes no package.
std::filesystem::path PackZvrDirectory(const std::filesystem::path& dataDirectory, const ZvrContentData& manifest,
                                       const std::filesystem::path& outputDirectory);

}  // namespace tessaly::storage
