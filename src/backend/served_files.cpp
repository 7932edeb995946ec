#include "backend/served_files.h"

#include <set>

#include "backend/site.h"
#include "base/files.h"

namespace tessaly::backend {
namespace {

void AddNamesBelow(const base::Path& folder, std::set<std::string>& names) {
  for (const base::Path& file : base::ListFiles(folder, base::Depth::Recursive)) {
    // Such as an editor's or a copy's temporary file.
    if (!file.filename().native().starts_with('.')) names.insert(file.lexically_relative(folder).generic_string());
  }
}

}  // namespace

std::uint32_t ServedFile::Version() const {
  return static_cast<std::uint32_t>(stamp.ToUnixSeconds());
}

std::string ServedFile::StampText() const {
  return stamp.ToString("yyyy-MM-ddTHH:mm:ssZ");
}

std::optional<ServedFile> DescribeServedFile(const Site& site, std::string_view folder, std::string_view name) {
  const auto path = site.FindServedFile(folder, name);
  const auto bytes = path ? base::TryReadFile(*path) : std::nullopt;
  if (!bytes) return std::nullopt;
  const auto seconds = base::LastWriteTimeUtc(*path).ToUnixSeconds();
  return ServedFile{.name = std::string(name),
                    .size = bytes->size(),
                    .etag = site.ETagOf(*bytes),
                    .stamp = base::DateTime::FromUnixSeconds(seconds).WithKind(base::DateTimeKind::Utc)};
}

std::vector<ServedFile> ListServedFiles(const Site& site, std::string_view folder) {
  std::set<std::string> names;
  AddNamesBelow(site.dataFolder / folder, names);
  AddNamesBelow(site.contentFolder / folder, names);
  std::vector<ServedFile> files;
  for (const std::string& name : names) {
    if (auto file = DescribeServedFile(site, folder, name)) files.push_back(std::move(*file));
  }
  return files;
}

}  // namespace tessaly::backend
