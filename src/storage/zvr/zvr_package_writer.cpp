/*
 * Builds a package in memory and, for a directory, writes it to disk in one step. The file header
 * comes first, then the category table, the resource table and the data. One loop fills the
 * resource table and a separate data buffer together, since each entry needs the offset at which
 * its data will begin; the buffer is appended last.
 */
#include "storage/zvr/zvr_package_writer.h"

#include <fmt/format.h>

#include <limits>
#include <unordered_map>

#include "base/byte_writer.h"
#include "base/errors.h"
#include "base/files.h"
#include "storage/crypto/gzip_utils.h"
#include "storage/require_safe_path.h"
#include "storage/zvr/zvr_format.h"

namespace tessaly::storage {
namespace {

/// Hashes the names of one table. Readers would only ever find the first of two equal hashes, so those are refused.
class UniqueHashes {
 public:
  std::uint32_t Add(const std::string& name) {
    const std::uint32_t hash = HashValue::Hash(name);
    // The map keeps the first name so that the message can show both. Giving the same name twice
    // is refused as well.
    if (const auto [entry, isNew] = _names.try_emplace(hash, name); !isNew) {
      throw base::ArgumentError(fmt::format("The names \"{}\" and \"{}\" have the same hash", entry->second, name));
    }
    return hash;
  }

 private:
  std::unordered_map<std::uint32_t, std::string> _names;
};

template <class Field, class Number>
Field Narrow(Number number, std::string_view what, const std::string& name) {
  // The test compares values before the cast, which would otherwise wrap: a category count of
  // 70000 would be stored as 4464 in 16 bits.
  if (std::in_range<Field>(number)) return static_cast<Field>(number);
  throw base::ArgumentError(fmt::format("The {} of \"{}\" is {}; a package holds 0 to {}", what, name, number,
                                        std::numeric_limits<Field>::max()));
}

}  // namespace

base::Bytes WriteZvrPackage(const std::vector<ZvrResource>& resources, bool compress,
                            const std::vector<ZvrContentCategory>& categories) {
  // Order and widths must match ReadFileHeader, which takes fields of 2, 2, 1, 4 and 4 bytes.
  base::ByteWriter package;
  package.Write(kZvrResourceDefinition);
  package.Write(kZvrFormatVersion);
  package.Write(static_cast<std::uint8_t>(compress ? ZVRDataType::TYPE_COMPRESSED : ZVRDataType::TYPE_UNCOMPRESSED));
  package.Write(static_cast<std::uint32_t>(categories.size()));
  package.Write(static_cast<std::uint32_t>(resources.size()));

  UniqueHashes categoryHashes;
  for (const ZvrContentCategory& category : categories) {
    package.Write(categoryHashes.Add(category.category));
    package.Write(Narrow<std::uint16_t>(category.count, "count", category.category));
  }

  // A set of its own, so a category and a resource may share a name.
  UniqueHashes resourceHashes;
  base::ByteWriter data;
  for (const auto& [name, bytes] : resources) {
    package.Write(resourceHashes.Add(name));
    package.Write(Narrow<std::uint32_t>(data.Size(), "offset", name));
    package.Write(Narrow<std::uint32_t>(bytes.size(), "length", name));
    // The offset counts stored bytes, but the length is that of the original: if 100 bytes
    // compress to 60, the entry says 100 and the next offset is 60. Each resource is compressed by
    // itself, so that it can be read without those before it.
    data.WriteBytes(compress ? GZipUtils::Compress(bytes) : bytes);
  }
  // Readers want the last resource to begin before the end of the file, even when it is empty.
  if (!compress && !resources.empty() && resources.back().bytes.empty()) data.Write(std::uint8_t{0});

  package.WriteBytes(data.Take());
  return package.Take();
}

std::filesystem::path PackZvrDirectory(const std::filesystem::path& dataDirectory, const ZvrContentData& manifest,
                                       const std::filesystem::path& outputDirectory) {
  // An empty name would otherwise give a file called just ".zvr".
  if (manifest.package_name.empty()) throw base::ArgumentError("The manifest has no \"package_name\"");
  const std::filesystem::path target = RequireSafePath(outputDirectory, manifest.package_name + ".zvr");
  std::vector<ZvrResource> resources;
  for (const ZvrContentResource& resource : manifest.resources) {
    resources.push_back({resource.name, base::ReadFile(resource.PathIn(dataDirectory))});
  }
  // The package is complete before the target is touched, so a missing input file or a hash clash
  // leaves an existing package as it was.
  const base::Bytes package = WriteZvrPackage(resources, manifest.compress, manifest.categories);
  base::ReplaceFile(target, package);
  return target;
}

}  // namespace tessaly::storage
