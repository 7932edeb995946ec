/*
 * Unpacks an opened package to disk, either to the paths its manifest gives or to files named by
 * hash, and opens packages with a looser table check than the base class. The manifest is looked
 * for under its own name first and, if the package has no such resource, among all resources in
 * table order. Both ways of unpacking read through RequireResource, which turns an absent or
 * damaged resource into an exception.
 */
#include "storage/zvr/zvr_package_parser.h"

#include <algorithm>

#include "base/fields.h"
#include "base/files.h"
#include "base/json.h"
#include "engine/scene/log.h"

namespace tessaly::storage {
namespace {

ZvrContentData ParseManifest(const base::Bytes& bytes) {
  return base::FromValue<ZvrContentData>(base::ParseJson(base::AsText(bytes)));
}

}  // namespace

bool ZVRPackageParser::InitializeTables(PackageStream& stream, const ZVRFileHeader& header) {
  // This reader asks only for room for one entry before each table, whatever the counts are.
  if (stream.Remaining() <= ZVRCategoryHeader::kSize) return false;
  HandleCategories(stream, header.categories_count);
  if (stream.Remaining() <= ZVRResourceHeader::kSize) return false;
  // A count too large for the stream still fails: the table reader throws FormatError, and the
  // package stays closed.
  HandleResources(stream, header.resources_count);
  return true;
}

bool ZVRPackageParser::UnpackByContentFile(const std::filesystem::path& destinationDirectory) {
  base::CreateFolders(destinationDirectory);
  const std::optional<ZvrContentData> manifest = FindManifest();
  if (!manifest) return false;
  for (const ZvrContentResource& resource : manifest->resources) {
    // The bytes are read before the folder and file are made, so an unreadable resource leaves no
    // empty file behind.
    const base::Bytes bytes = RequireResource(HashValue::Hash(resource.name));
    const std::filesystem::path target = resource.PathIn(destinationDirectory);
    base::CreateFolders(target.parent_path());
    base::WriteFile(target, bytes);
  }
  return true;
}

void ZVRPackageParser::UnpackByHashes(const std::filesystem::path& destinationDirectory) {
  base::CreateFolders(destinationDirectory);
  for (const ZVRResourceHeader& header : ResourceHeaders()) {
    base::WriteFile(destinationDirectory / std::to_string(header.hash_name), RequireResource(header.hash_name));
  }
}

bool ZVRPackageParser::HasLastResource() {
  const auto& resources = ResourceHeaders();
  // Table order need not be data order, so the greatest offset decides: offsets 0, 900 and 300
  // pick the second entry.
  const auto last = std::ranges::max_element(resources, {}, &ZVRResourceHeader::offset);
  return last != resources.end() && ResourceBytes(last->hash_name).has_value();
}

std::optional<ZvrContentData> ZVRPackageParser::FindManifest() {
  if (ContainsHash(ZvrContentData::kResourceName)) {
    try {
      return ParseManifest(RequireResource(HashValue::Hash(ZvrContentData::kResourceName)));
    } catch (const base::FormatError& error) {
      // A broken manifest under its own name ends the search; the scan below runs only when that
      // name is absent.
      engine::Log::Error(std::string("The manifest of the package cannot be read: ") + error.what());
      return std::nullopt;
    }
  }
  for (const ZVRResourceHeader& header : ResourceHeaders()) {
    try {
      ZvrContentData manifest = ParseManifest(RequireResource(header.hash_name));
      // Other JSON may parse as a manifest too, so one without resources is passed over here,
      // though the named one is accepted even when empty.
      if (!manifest.resources.empty()) return manifest;
    } catch (const base::FormatError&) {
      // Most resources are no manifest.
    }
  }
  return std::nullopt;
}

base::Bytes ZVRPackageParser::RequireResource(std::uint32_t hash) {
  std::optional<base::Bytes> bytes = ResourceBytes(hash);
  if (!bytes) throw base::FormatError("The resource " + std::to_string(hash) + " cannot be read from the package");
  return std::move(*bytes);
}

}  // namespace tessaly::storage
