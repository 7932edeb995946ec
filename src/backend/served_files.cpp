/*
 * Describes files from their bytes and write time on disk at each call and keeps nothing between
 * calls, so a changed file shows in the next reply. Names from the data and content trees go into
 * one set, which sorts them and merges duplicates. The site then resolves each name to the file
 * that is described, also for an edition's package.
 */
#include "backend/served_files.h"

#include <algorithm>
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
  // Cut to whole seconds, so that the stamp, its text and the numeric version name the same
  // moment.
  const auto seconds = base::LastWriteTimeUtc(*path).ToUnixSeconds();
  return ServedFile{.name = std::string(name),
                    .size = bytes->size(),
                    .etag = site.ETagOf(*bytes),
                    .stamp = base::DateTime::FromUnixSeconds(seconds).WithKind(base::DateTimeKind::Utc)};
}

std::vector<std::string> ListServedNames(const Site& site, std::string_view folder) {
  std::set<std::string> names;
  AddNamesBelow(site.dataFolder / folder, names);
  AddNamesBelow(site.contentFolder / folder, names);
  return {names.begin(), names.end()};
}

std::vector<ServedFile> ListServedFiles(const Site& site, std::string_view folder) {
  std::vector<ServedFile> files;
  for (const std::string& name : ListServedNames(site, folder)) {
    if (auto file = DescribeServedFile(site, folder, name)) files.push_back(std::move(*file));
  }
  return files;
}

std::optional<ServedFile> DescribeEditionPackage(const Site& site, std::string_view folder, std::string_view name,
                                                 std::int64_t edition) {
  const std::string below = std::string(folder) + "/" + std::string(name);
  // Only digits may stand before the first dot, so a file in a deeper folder, such as "a/0.zvr",
  // does not count.
  const auto count = std::ranges::count_if(ListServedNames(site, below), [](const std::string& file) {
    const std::string_view stem = std::string_view(file).substr(0, file.find('.'));
    return file.ends_with(".zvr") && !stem.empty() &&
           std::ranges::all_of(stem, [](char c) { return c >= '0' && c <= '9'; });
  });
  if (count == 0) return std::nullopt;
  // The packages must be numbered from 0 without gaps, since their count serves as the range. A
  // remainder keeps the sign of a negative edition, hence the added count: of 4 packages, edition
  // 5 deals 1 and edition -1 deals 3.
  const std::int64_t place = (edition % count + count) % count;
  return DescribeServedFile(site, folder, std::string(name) + "/" + std::to_string(place) + ".zvr");
}

}  // namespace tessaly::backend
