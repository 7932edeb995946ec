/*
 * Binds the manifest's fields to the names they are stored under, and turns a stored resource path
 * into a checked location on disk.
 */
#include "storage/zvr/zvr_content.h"

#include "base/fields.h"
#include "storage/require_safe_path.h"

namespace tessaly::storage {

void ZvrContentCategory::Describe(base::Fields& fields) {
  fields.Optional("category", category);
  fields.Optional("count", count);
}

std::filesystem::path ZvrContentResource::PathIn(const std::filesystem::path& root) const {
  // One leading slash is removed, so "/ui/icon.png" is checked as "ui/icon.png", relative to
  // `root`; a path without one is taken as it is.
  return RequireSafePath(root, std::string_view(path).substr(path.starts_with('/') ? 1 : 0));
}

void ZvrContentResource::Describe(base::Fields& fields) {
  fields.Optional("name", name);
  fields.Optional("path", path);
}

void ZvrContentData::Describe(base::Fields& fields) {
  fields.Optional("package_name", package_name);
  fields.Optional("compress", compress);
  fields.Optional("categories", categories);
  fields.Optional("resources", resources);
}

}  // namespace tessaly::storage
