/*
 * Sums the smaps file of a process by file name. A header line chooses the group, and the field
 * lines after it add to that group until the next header, so the lines must be taken in order.
 */
#include "support/mappings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "base/errors.h"

namespace tessaly::bench {
namespace {

constexpr double kKibibytesInMebibyte = 1024;

/// The name that a line of the mappings' headers groups under: the last field, when it is a path.
std::string GroupOf(const std::string& header, const std::string& program) {
  std::istringstream fields(header);
  std::string field;
  std::string path;
  for (int index = 0; fields >> field; ++index) {
    // Address range, permissions, offset, device and inode come first, so the path starts at index
    // 5. One that contains spaces arrives in pieces and is joined again.
    if (index >= 5) path = path.empty() ? field : path + " " + field;
  }
  // Names in brackets, such as [heap], have no leading slash and land here too.
  if (path.empty() || !path.starts_with('/')) return "anonymous";
  if (path == program) return "the program";
  return std::filesystem::path(path).filename().string();
}

}  // namespace

std::vector<MappedPages> ResidentByMapping(pid_t process) {
  const std::string folder = "/proc/" + std::to_string(process);
  std::ifstream smaps(folder + "/smaps");
  if (!smaps) throw base::IoError("cannot read the mappings of a process");
  const std::string program = std::filesystem::read_symlink(folder + "/exe").string();

  std::map<std::string, MappedPages> groups;
  MappedPages* current = nullptr;
  for (std::string line; std::getline(smaps, line);) {
    const std::size_t colon = line.find(':');
    // A field's name ends in a colon before its first space; a header starts with an address range.
    if (colon == line.npos || line.find(' ') < colon) {
      const std::string name = GroupOf(line, program);
      // Later insertions into a std::map do not move its elements, so the pointer stays valid. A
      // file mapped several times returns to the same group.
      current = &groups[name];
      current->name = name;
      continue;
    }
    if (current == nullptr) continue;
    const std::string field = line.substr(0, colon);
    // The sizes are in kB, and strtod stops at the unit: 2048 kB becomes 2.
    const double mebibytes = std::strtod(line.c_str() + colon + 1, nullptr) / kKibibytesInMebibyte;
    if (field == "Rss") current->residentMiB += mebibytes;
    if (field == "Private_Clean" || field == "Private_Dirty") current->privateMiB += mebibytes;
  }

  std::vector<MappedPages> pages;
  for (auto& [name, group] : groups) pages.push_back(std::move(group));
  std::ranges::sort(pages, [](const MappedPages& a, const MappedPages& b) { return a.residentMiB > b.residentMiB; });
  return pages;
}

double ResidentOf(const std::vector<MappedPages>& pages, const std::string& name) {
  const auto found = std::ranges::find(pages, name, &MappedPages::name);
  return found == pages.end() ? 0 : found->residentMiB;
}

}  // namespace tessaly::bench
